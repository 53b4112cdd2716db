// Sets the birds and the special balls into an outline, as the small puzzles that set-pieces.txt draws.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Random.h"
#include "levels/pomzo/action/Drawing.h"

namespace tarvel::pomzo::levels::action {

/// One nest near the ceiling, so that the whole cluster has to be worked through, and more pieces the larger
/// the shape is. Nothing when the pieces that were tried do not make the puzzle that the level needs.
std::optional<Drawing> furnish(const Drawing& shape, std::span<const Drawing> pieces, int level,
                               Random& random);

}  // namespace tarvel::pomzo::levels::action
