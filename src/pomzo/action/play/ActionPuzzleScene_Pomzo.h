// The play screen of the action puzzles, for the level that ManagerGame_Pomzo names. To the common play scene
// it adds the wait for a deep cluster, the count of shots and the bonus after a win.
#pragma once

#include "engine/scene/Scene.h"
#include "pomzo/action/play/ActionDisplay.h"
#include "pomzo/action/play/TargetBallActionPuzzle_Pomzo.h"
#include "pomzo/play/PlayScene.h"

namespace tarvel::pomzo {

class ActionPuzzleScene_Pomzo : public SinglePlayScene<ActionPuzzleScene_Pomzo, PoolItemActionPuzzle_Pomzo> {
public:
    /// When the level's file is of no use, says so on standard error and gives the map instead.
    static Scene* createScene();

    int getCountShootBall() const { return board_->rules().shotsLeft(); }
    void setCountShootBall(int shots);
    /// As the star bar shows them.
    int getStarLevelPlay() const { return display_->starsShown(); }

    // For the board.
    void updateTextCountBird(int left);
    void handleFinishedGameWin();
    void handleFinishedGameOver() { handleFinishedGame(); }

private:
    void initScene(const ActionLevel& level);
    void modifyZOderGlobalUI(int by);
    void finishedDelayStartLevel();

    void onShotFired() override { setCountShootBall(getCountShootBall() - 1); }
    void onShotSpent() override { handleProgressStarGamePlay(); }
    float ceilingShift() const override { return board_->getDistanceYTargetBall(); }
    void showShotsLeft() { shotsLabel_->setText(std::to_string(getCountShootBall())); }
    void handleProgressStarGamePlay() { display_->showScore(board_->rules().score()); }

    void initBallWithCountBallWinGame();
    void initBallShooterWinGame();
    void finishedActionMoveBallWinGame();

    TargetBallActionPuzzle_Pomzo* board_ = nullptr;
    ActionDisplay* display_ = nullptr;
    Label* shotsLabel_ = nullptr;
};

}  // namespace tarvel::pomzo
