// The gun's aim, and the two balls that wait to be shot.
#pragma once

#include <utility>

#include "engine/core/Geometry.h"

namespace tarvel::pomzo {

/// Angles are in degrees, 0 straight up and positive to the right. The barrel points along the aim.
class Gun {
public:
    static constexpr float kAngleLimit = 62;
    static constexpr float kBarrelLength = 95;

    explicit Gun(Vec2 position = {}) : position_(position) {}

    /// True when the barrel turned to `point`. Beyond the limit it turns only as far as the limit: false.
    bool aimAt(Vec2 point);
    void straighten() { aim_ = 0; }

    Vec2 position() const { return position_; }
    float aim() const { return aim_; }
    Vec2 muzzle() const;

private:
    Vec2 position_;
    float aim_ = 0;
};

/// The colours of the loaded ball and of the one after it.
struct Magazine {
    int next = 0;
    int loaded = 0;

    void feed(int colour) { loaded = std::exchange(next, colour); }
    void swap() { std::swap(loaded, next); }
    bool operator==(const Magazine&) const = default;
};

}  // namespace tarvel::pomzo
