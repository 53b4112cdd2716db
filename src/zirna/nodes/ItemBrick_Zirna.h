// The coloured square that shapes and the board are made of.
#pragma once

#include "engine/scene/Sprite.h"
#include "zirna/rules/Cell.h"

namespace tarvel::zirna {

class ItemBrick_Zirna : public Sprite {
public:
    /// None when there is no picture for the colour.
    static ItemBrick_Zirna* createBrick(int colour);

    /// Its step from the pivot of its shape.
    Cell getIndex() const { return offset_; }
    void setIndex(Cell offset) { offset_ = offset; }

    void replaceTypeItemBrick(int colour);
    /// Gives it a rim of its colour that stays bright however faint the brick is made.
    void addOutline(int colour);

    /// Shows the highlight of a shape in hand, and hides it again.
    void handleClick() { highlight_->setVisible(true); }
    void handleNormal() { highlight_->setVisible(false); }

    /// Waits for its step of the ripple, swells and shrinks away.
    void handleDestoyBrick(int rippleStep);

protected:
    virtual void finishedHandleDestroy() { removeFromParent(); }

private:
    void initEntity();

    Cell offset_;
    Sprite* highlight_ = nullptr;
    Sprite* outline_ = nullptr;
};

}  // namespace tarvel::zirna
