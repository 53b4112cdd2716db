// The symmetries of flat figures about the origin.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace tarvel::tracel {

/// The maps that take a figure onto itself, the identity first.
using Symmetry = std::vector<Transform>;

/// A point at an angle clockwise from straight up, in whole turns.
inline Vec2 polar(float radius, float angle) {
    return Vec2{std::sin(2 * kPi * angle), std::cos(2 * kPi * angle)} * radius;
}

/// The symmetry of a propeller with that many blades.
inline Symmetry turns(int count) {
    Symmetry maps;
    for (int i = 0; i < count; ++i) {
        const Vec2 up = polar(1, static_cast<float>(i) / static_cast<float>(count));
        maps.push_back({{up.y, -up.x}, up});
    }
    return maps;
}

/// The symmetry of a flower with that many petals, one of which points up.
inline Symmetry mirrors(int count) {
    Symmetry maps = turns(count);
    for (const Transform& turn : turns(count)) maps.push_back({-turn.xAxis, turn.yAxis});
    return maps;
}

}  // namespace tarvel::tracel
