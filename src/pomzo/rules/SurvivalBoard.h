// The survival mode's rules for the cluster: a random start, a new row after every descent, more colours
// as the game goes on, and the score.
#pragma once

#include <vector>

#include "pomzo/rules/BallGrid.h"

namespace tarvel::pomzo {

class SurvivalBoard {
public:
    static constexpr int kRows = 10;
    static constexpr float kTop = 813;

    BallGrid& grid() { return grid_; }
    const BallGrid& grid() const { return grid_; }
    int score() const { return mScoreGame; }

    /// Fills the empty board with the start cluster.
    void InitInitialTargetBallsArcade(Random& random);
    /// The row switch at the end of a descent: the family that was second moves down one row, gets a new
    /// row 0 and becomes the top family. Every ball is then one row pitch lower in the board's space.
    void HandleFinishedMoveRow(Random& random);

    /// `boardY` is where the board stands at this moment.
    Attach AddBallTarget(Placement ball, float boardY, Random& random);

private:
    int RandomTypeBallTarget(Random& random) const;
    void scatterRow(typeArrContainerBall family, int row, Random& random);
    void supportRow(typeArrContainerBall family, int row, Random& random);
    void CheckRuleAddBall(Cell cell, Random& random);
    void HandleCheckRule(Cell cell, Random& random);

    BallGrid grid_{kRows, kTop};
    int mCountRowAdded = 0;
    int mScoreGame = 0;
};

}  // namespace tarvel::pomzo
