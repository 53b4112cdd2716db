// The coloured square that shapes and the board are made of.
#pragma once

#include "engine/scene/Sprite.h"

namespace tarvel::zirna {

class ItemBrick_Zirna : public Sprite {
public:
    /// None when there is no picture for the colour.
    static ItemBrick_Zirna* createBrick(int colour);

    /// Shows the highlight of a shape in hand, and hides it again.
    void handleClick() { highlight_->setVisible(true); }
    void handleNormal() { highlight_->setVisible(false); }

    /// Waits for its step of the ripple, swells and shrinks away.
    void handleDestoyBrick(int rippleStep);

protected:
    virtual void finishedHandleDestroy() { removeFromParent(); }

private:
    void initEntity();

    Sprite* highlight_ = nullptr;
};

}  // namespace tarvel::zirna
