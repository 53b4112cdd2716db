// An action that makes its node tremble and then leaves it where it would otherwise have been.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace tarvel::zirna {

/// From `min` to `max`, both included. Draws from the C library, so shaking never changes what is dealt.
float fgRangeRand(float min, float max);

class FShake_Zirna : public IntervalAction<FShake_Zirna> {
public:
    /// A strength is the largest offset, in points.
    static FShake_Zirna* actionWithDuration(float duration, float strengthX, float strengthY);
    static FShake_Zirna* actionWithDuration(float duration, float strength);

    FShake_Zirna(float duration, Vec2 strength) : IntervalAction(duration), strength_(strength) {}

    void update(float progress) override;
    void stop() override;

private:
    void shiftTo(Vec2 offset);

    Vec2 strength_;
    Vec2 lastOffset_;
};

}  // namespace tarvel::zirna
