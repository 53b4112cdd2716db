// Colours a cluster with stripes, rings, rays or tiles, in colours that go well together.
#pragma once

#include <span>

#include "engine/core/Random.h"
#include "levels/pomzo/action/Curriculum.h"
#include "levels/pomzo/action/Drawing.h"

namespace tarvel::pomzo::levels::action {

/// Gives every blank ball a colour. Each tier, given by its first line, may have a pattern of its own.
Drawing paint(const Drawing& cluster, std::span<const int> tiers, const Brief& brief, Random& random);

}  // namespace tarvel::pomzo::levels::action
