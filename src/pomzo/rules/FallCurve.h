// The random arc on which a ball leaves the board. The rules draw it, so that a game played without
// pictures takes the same draws as one that is shown.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

namespace tarvel::pomzo {

/// A cubic Bézier curve, relative to the ball.
struct FallCurve {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
    float seconds = 0;
};

struct FallStyle {
    int hopRange = 0;
    int driftRange = 0;
    /// The higher, the further the ball rises before it drops.
    float lift = 0;
    /// The duration grows with this, at 1.1 ms a unit.
    float length = 0;
};

/// Takes three draws.
FallCurve drawFallCurve(const FallStyle& style, Random& random);

}  // namespace tarvel::pomzo
