// Gives every composed level an outline of its own: a crown at the ceiling, with pendants hung below it.
#pragma once

#include <map>
#include <span>

#include "levels/pomzo/action/Drawing.h"

namespace tarvel::pomzo::levels::action {

struct Outline {
    Drawing shape;
    /// The first line of the crown and of each pendant.
    std::vector<int> tiers;
};

/// By level. A shape comes back as seldom and as late as the wanted depths allow.
std::map<int, Outline> planOutlines(std::span<const Drawing> crowns, std::span<const Drawing> pendants);

}  // namespace tarvel::pomzo::levels::action
