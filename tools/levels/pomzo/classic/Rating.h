// What the solver's plays say about a classic level: how often it is won, and what its stars should ask for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "levels/pomzo/RecordedWin.h"
#include "pomzo/rules/ClassicBoard.h"

namespace tarvel::pomzo::levels {

struct FairPlays {
    int tries = 0;
    /// The counted shots of each game that was won, the fewest first.
    std::vector<int> wins;

    double winRate() const { return static_cast<double>(wins.size()) / tries; }
};

/// Games of a built-in level with the seeds 1 to `tries`.
FairPlays playFairly(int level, int tries);

struct Rating {
    FairPlays plays;
    StarGoals goals;
    /// With three stars. Nothing if the search gave up.
    std::optional<RecordedWin> win;
};

Rating rate(int level, int tries);

/// The text of the goal table, for ratings of all levels in their order.
std::string writeGoals(std::span<const Rating> ratings);

}  // namespace tarvel::pomzo::levels
