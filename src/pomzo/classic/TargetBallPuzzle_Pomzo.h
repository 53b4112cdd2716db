// The board of the classic mode. It shows a ClassicBoard, moves down as a whole with each descent, and saves
// a win.
#pragma once

#include <vector>

#include "pomzo/grid/GridBoard.h"
#include "pomzo/rules/ClassicBoard.h"

namespace tarvel::pomzo {

class TargetBallPuzzle_Pomzo : public GridBoard {
public:
    /// An empty board for the current level.
    static TargetBallPuzzle_Pomzo* createEntity() { return makeEntity<TargetBallPuzzle_Pomzo>(); }
    void initEntity();

    BallGrid& grid() override { return rules_.grid(); }
    void HandleGameOver() override;

private:
    void initInFoWithLevel();
    void AddBallTarget(Placement ball) override;
    void HandleMoveDownTargetBall();
    void HandleGameWin();
    void ShownPopupWinGame();
    void saveInfoLevel();

    ClassicBoard rules_;
    std::vector<int> mArrCountStarLevel;
    int mCountStarLevelOld = 0;
};

}  // namespace tarvel::pomzo
