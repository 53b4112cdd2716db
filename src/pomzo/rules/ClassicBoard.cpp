/*
 * Adds the classic rules to the grid's landing: a losing shot returns before it is counted, a
 * winning one is rated before it is counted, and the new count decides the descent.
 */
#include "pomzo/rules/ClassicBoard.h"

namespace tarvel::pomzo {

ClassicAttach ClassicBoard::AddBallTarget(Placement ball, float boardY, Random& random) {
    ClassicAttach attach{grid_.AddBallTarget(ball, boardY, random)};
    if (attach.lost) return attach;
    attach.won = IsWinGame();
    if (attach.won) {
        mCountStar = mArrGoalStar.starsFor(mCountShoot);
    } else if (!attach.popped.empty()) {
        grid_.ResetCurrentTypeBall();
    }
    attach.descends = MoveDownTotalTargetBall();
    return attach;
}

bool ClassicBoard::MoveDownTotalTargetBall() {
    return ++mCountShoot % kShotsPerDescent == 0;
}

float ClassicBoard::restingY() const {
    const int descents = mCountShoot / kShotsPerDescent;
    // Twelve counted shots make 12 / 5 = 2 descents, so the board rests at -74.6.
    return static_cast<float>(-descents) * BallGrid::kDistanceRow;
}

}  // namespace tarvel::pomzo
