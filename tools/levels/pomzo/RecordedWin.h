// A won game written down so that it can be played again: the seed of the shared generator and every shot.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tarvel::pomzo::levels {

struct Move {
    /// The two balls are exchanged before the shot.
    bool swaps = false;
    /// Degrees from straight up, positive to the right.
    float aim = 0;

    bool operator==(const Move&) const = default;
};

struct RecordedWin {
    int level = 0;  ///< Counted from 1.
    std::uint32_t seed = 0;
    std::vector<Move> moves;

    bool operator==(const RecordedWin&) const = default;
};

/// Where to touch the screen for this aim. The point is clear of every button.
Vec2 tapFor(Vec2 gun, float aim);

/// A line for each win: the level, the seed, and the aims with an 's' before those that follow a swap.
std::string writeWins(std::span<const RecordedWin> wins);
/// Nothing when a line is malformed.
std::optional<std::vector<RecordedWin>> readWins(std::string_view text);

}  // namespace tarvel::pomzo::levels
