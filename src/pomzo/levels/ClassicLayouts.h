// The starting clusters of the classic levels, as plain data.
#pragma once

#include <string_view>
#include <vector>

#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo {

using BallPlacement_Pomzo = Placement;

inline constexpr int kClassicLayoutCount = 510;

/// The balls of a level (counted from 1) in the order in which they are placed, with ARR_ONE as the top
/// family. Empty for a number that names no level.
std::vector<BallPlacement_Pomzo> classicLayout(int level);

/// Reads a drawing: a line for each row of the grid from the top, a digit for a ball of that colour and a dot
/// for an empty cell. Spaces and empty lines mean nothing. A '+' goes back to the top, for balls that are
/// placed after the others.
std::vector<BallPlacement_Pomzo> readLayout(std::string_view drawing);

}  // namespace tarvel::pomzo
