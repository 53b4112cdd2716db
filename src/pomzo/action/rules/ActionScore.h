// The points of an action puzzle, and the stars that they are worth.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvel::pomzo {

class ActionScore {
public:
    static constexpr int kPop = 20;
    static constexpr int kFall = 30;
    static constexpr int kBonusBall = 150;

    /// Three stars take what popping two thirds of all balls, shots included, and dropping two fifths give.
    explicit ActionScore(int shotsAndBalls) {
        const auto count = static_cast<float>(shotsAndBalls);
        goal_ = static_cast<int>(std::fma(count * 0.4f, float{kFall}, count * 0.6666667f * float{kPop}));
    }

    void add(int points) { points_ += points; }

    int points() const { return points_; }
    /// The points that three stars take.
    int goal() const { return goal_; }
    /// From 0 to 1.
    float progress() const {
        return std::min(static_cast<float>(points_) / static_cast<float>(std::max(goal_, 1)), 1.f);
    }
    int stars() const {
        const auto isReached = [this](float share) { return progress() >= share; };
        return static_cast<int>(std::ranges::count_if(kStarShares, isReached));
    }

private:
    static constexpr std::array kStarShares{0.33333334f, 0.6666667f, 1.f};

    int goal_ = 0;
    int points_ = 0;
};

}  // namespace tarvel::pomzo
