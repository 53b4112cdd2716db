// The board of the survival mode. It shows a SurvivalBoard, creeps down by one row, then jumps back while
// the rules add a row on top, over and over.
#pragma once

#include "pomzo/grid/GridBoard.h"
#include "pomzo/rules/SurvivalBoard.h"

namespace tarvel::pomzo {

class TargetBallArcade_Pomzo : public GridBoard {
public:
    static TargetBallArcade_Pomzo* createEntity() { return makeEntity<TargetBallArcade_Pomzo>(); }
    void initEntity() { addStickFlash(); }

    /// Lays out the start cluster and sets the first descent going.
    void initTargetBallsArcadeGame();

    BallGrid& grid() override { return rules_.grid(); }
    void HandleGameOver() override;
    int GetScoreGame() const override { return rules_.score(); }
    void handleUpdateTargetBall() override { checkGameOver(); }

private:
    void AddBallTarget(Placement ball) override;
    void MoveXTargetBallArcade_Pomzo();
    void HandleFinishedMoveRow();

    SurvivalBoard rules_;
};

}  // namespace tarvel::pomzo
