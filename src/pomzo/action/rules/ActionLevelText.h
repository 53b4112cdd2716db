// The notation in which people write action puzzles. A line is a row of the cluster, from the top, and spaces
// do not count:
//
//     level 7 shots 12       0 to 7  a plain ball    W  wood    =  destroy-row    *  star
//     . . 0 0 1 1 W . . . .       .  nothing         E  eater   C  create-same    P  same-ball shooter
//      . . 2 B X . . . . . .      B  bird            X  bomb    ?  eater-same
//     . . . o o . . . . . .       o  bubble
//
// A row may leave out the dots at its end, and `//` starts a comment.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pomzo/action/rules/ActionLevel.h"

namespace tarvel::pomzo {

struct ActionLevelText {
    /// By number.
    std::map<int, ActionLevel> levels;
    /// The first mistake and its line. Empty when there is none.
    std::string error;
};

ActionLevelText parseActionLevels(std::string_view text);
std::string formatActionLevel(int number, const ActionLevel& level);

/// Rows alone, parted by new lines or by `/`. Nothing when one of them is wrong.
std::optional<std::vector<ActionLevel::Ball>> parseActionRows(std::string_view rows);
/// Without spaces or needless dots, parted by `/`.
std::string formatActionRows(const std::vector<ActionLevel::Ball>& balls);

}  // namespace tarvel::pomzo
