// The classic mode's rules for the cluster: shots are counted, every fifth brings the cluster down a row,
// and an emptied board is won and rated in stars.
#pragma once

#include "pomzo/rules/BallGrid.h"

namespace tarvel::pomzo {

/// The most counted shots that still earn three stars, and two. The winning shot is not counted.
struct StarGoals {
    int threeStars = 0;
    int twoStars = 0;

    constexpr int starsFor(int shots) const { return shots <= threeStars ? 3 : shots <= twoStars ? 2 : 1; }
    constexpr bool operator==(const StarGoals&) const = default;
};

struct ClassicAttach : Attach {
    bool won = false;
    /// The board is to move down to its new restingY().
    bool descends = false;
};

class ClassicBoard {
public:
    static constexpr int kRows = 6;
    static constexpr float kTop = 685;
    static constexpr int kShotsPerDescent = 5;

    explicit ClassicBoard(StarGoals goals = {}) : mArrGoalStar(goals) {}

    BallGrid& grid() { return grid_; }
    const BallGrid& grid() const { return grid_; }

    /// `boardY` is where the board stands at this moment, which is above restingY() during a descent.
    ClassicAttach AddBallTarget(Placement ball, float boardY, Random& random);

    bool IsWinGame() const { return grid_.empty(); }
    /// The height of the board's origin on screen once its descents have ended.
    float restingY() const;
    /// Shots that landed and did not lose the level, the winning one included.
    int countedShots() const { return mCountShoot; }
    int shotsUntilDescent() const { return kShotsPerDescent - mCountShoot % kShotsPerDescent; }
    /// 0 until the level is won.
    int stars() const { return mCountStar; }

private:
    /// Counts a shot. True when it brings a descent.
    bool MoveDownTotalTargetBall();

    BallGrid grid_{kRows, kTop};
    StarGoals mArrGoalStar;
    int mCountShoot = 0;
    int mCountStar = 0;
};

}  // namespace tarvel::pomzo
