// The families of symmetric ornaments. Each turns random draws into a sketch; most sketches are thrown away
// as crowded or untidy.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Random.h"
#include "levels/tracel/Sketch.h"

namespace tarvel::tracel {

struct Family {
    std::string_view name;
    Sketch (*sketch)(Random&);
    int mostPerPack;  ///< Low for a family whose members look much alike.
};

std::span<const Family> ornamentFamilies();

}  // namespace tarvel::tracel
