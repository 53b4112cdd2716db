// The survival mode: bombs that count down, and a tray that is refilled after every drop. Its games are not
// kept, though it can resume one that `saveGame` wrote.
#pragma once

#include "zirna/nodes/BomberBlock_Zirna.h"
#include "zirna/rules/Survival.h"
#include "zirna/scenes/PlayScene_Zirna.h"

namespace tarvel::zirna {

class SurvivalScene_Zirna : public SinglePlayScene<SurvivalScene_Zirna> {
public:
    SurvivalScene_Zirna() : SinglePlayScene(Mode::Survival) {}

private:
    void onStarted() override;
    void finishTurn() override;
    void onGameOver() override;

    void initArrBomber();
    BomberBlock_Zirna* addBomberToPool(int z);
    BomberBlock_Zirna* getBomber();
    /// Shows the board's bomb on that cell, in place of the brick that was there.
    BomberBlock_Zirna* initBomberBlock(Cell cell);
    /// The countdown of the bomb on that cell.
    int getIndexValueBomber(Cell cell) const;

    void initRandomItemShapeTouchEnd();
    void callBackBombExplode();
    void announceEnd();

    Survival survival_;
    std::vector<BomberBlock_Zirna*> arrBomber;
    bool isBomberExplode = false;
};

}  // namespace tarvel::zirna
