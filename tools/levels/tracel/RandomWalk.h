// A player with no plan, who starts on any dot and takes any line that the rules allow.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

/// The dots that an odd number of passes meet at. A solution starts on one and ends on the other, if there
/// are two; with more there is no solution.
std::vector<int> oddDots(const Figure& figure);

/// The dots that a line leads to from each dot, by dot number.
std::vector<std::vector<int>> neighboursOf(const Figure& figure);

/// The dots of the first of `attempts` walks that succeeds.
std::optional<std::vector<int>> findSolution(const Figure& figure, int attempts, Random& random);

/// A difficulty of d means that one walk in 2^d succeeds. It is an estimate, which more walkers make finer,
/// and infinite when none of them got through.
double measureDifficulty(const Figure& figure, int walkers, Random& random);

}  // namespace tarvel::tracel
