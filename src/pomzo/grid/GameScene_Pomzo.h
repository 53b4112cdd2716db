// The play screen of the classic and survival modes; ManagerGame_Pomzo says which, and which level.
#pragma once

#include "engine/scene/Scene.h"
#include "pomzo/grid/GridBoard.h"
#include "pomzo/play/PlayScene.h"

namespace tarvel::pomzo {

class GameScene_Pomzo : public SinglePlayScene<GameScene_Pomzo, PoolItemTarget_Pomzo> {
public:
    static Scene* createScene();

    /// Classic mode: the shots that are left before the next descent.
    void setTextCountShootBall(int shots) { shotsLabel_->setText(std::to_string(shots)); }
    /// Survival mode.
    void setScoreGame(int score) { scoreLabel_->setText(std::to_string(score)); }

private:
    void initScene();
    GridBoard* startClassic();
    GridBoard* startSurvival();
    /// A plate with a title and a number, which is returned.
    Label* addDisplay(const char* title, int number, float numberX, float plateX, float plateStretch);

    Label* shotsLabel_ = nullptr;
    Label* scoreLabel_ = nullptr;
};

}  // namespace tarvel::pomzo
