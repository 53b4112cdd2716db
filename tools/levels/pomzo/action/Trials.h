// What the solver's plays say about an action puzzle: how long it takes, and how many shots it should give.
#pragma once

#include <optional>
#include <vector>

#include "levels/pomzo/RecordedWin.h"
#include "levels/pomzo/action/Curriculum.h"
#include "pomzo/action/rules/ActionLevel.h"

namespace tarvel::pomzo::levels::action {

/// Games of the fair solver with shots to spare. They tell how each would have ended with any fewer.
class Trials {
public:
    Trials() = default;
    /// With the seeds from `firstSeed` on.
    Trials(ActionLevel level, int tries, std::uint32_t firstSeed = 1);

    /// The shots that are enough for this share of the games.
    int shotsFor(double share) const;
    /// The share of the games that earn at least so many stars when the level gives `shots`. Any win earns
    /// one.
    double shareWith(int stars, int shots) const;
    /// The share of the games in which a shot sets off, feeds or bursts a special ball.
    double specialShare() const;
    /// The mean share of the balls that fall. Falling scores more than popping, so where most balls fall even
    /// the poorest win earns three stars.
    double fallShare() const;

    /// Enough for the brief's share of the games, and for a good game to earn three stars.
    int shotsFor(const Brief& brief) const;
    /// The shortest game that earns three stars, with its aims as they fell.
    std::optional<RecordedWin> bestWin(int number, int shots) const;

private:
    struct Game {
        std::uint32_t seed = 0;
        std::vector<Move> moves;
        bool won = false;
        /// Without the bonus.
        int points = 0;
        bool usedSpecial = false;
    };

    Game play(std::uint32_t seed) const;
    int starsOf(const Game& game, int shots) const;
    double meanOf(auto&& measure) const;

    ActionLevel level_;
    /// The shortest first.
    std::vector<Game> games_;
};

}  // namespace tarvel::pomzo::levels::action
