// Any connected drawing can be drawn in one stroke once enough of its lines are draw-twice lines. This finds
// the ways to choose them that spoil the picture least.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

/// Copies of a plain figure that can be solved, those with few and symmetric draw-twice lines first. None
/// when the figure falls into pieces.
std::vector<Figure> solvableVersions(const Figure& plain, Random& random);

}  // namespace tarvel::tracel
