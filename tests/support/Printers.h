// How the engine's small values appear in a failed expectation, and a matcher for points.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace tarvel {

inline void PrintTo(const Vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << '[' << r.left << ", " << r.bottom << ", " << r.right << ", " << r.top << ']';
}

inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

/// EXPECT_THAT(node->position(), IsAt(240, 400));
MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

}  // namespace tarvel
