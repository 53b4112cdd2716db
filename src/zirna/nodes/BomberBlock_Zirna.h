// Shows a bomb of the survival mode. Bombs are pooled: one whose line is cleared hides and is used again.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Label.h"
#include "zirna/nodes/ItemBrick_Zirna.h"

namespace tarvel::zirna {

class BomberBlock_Zirna : public ItemBrick_Zirna {
public:
    /// A bomb in the pooled state; none when its picture is missing.
    static BomberBlock_Zirna* createBomber();

    /// From its activation until it is back in the pool, so also while it shrinks away.
    bool getIsActive() const { return isActive; }

    void resetBomber();
    /// Pops up on the cell.
    void handleActiveBomber(Cell cell, int countdown);
    /// After its activation, makes it look as if it had been there all along.
    void handleStateLoadGame(int countdown);
    /// Shows the countdown after a drop: the last three flash a warning, and 0 is the explosion.
    void handleIndexBomber(int countdown);

private:
    void initBomber();
    void initAnimationAlert();
    void initAnimationExplode();
    void finishedHandleDestroy() override { resetBomber(); }
    float fullScale() const;

    bool isActive = false;
    Label* labelValueBomber = nullptr;
    Ref<Action> animationAlert;
    Ref<Action> animationExplode;
};

}  // namespace tarvel::zirna
