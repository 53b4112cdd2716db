#include "pomzo/rules/Gun.h"

#include "pomzo/rules/Trigonometry.h"

namespace tarvel::pomzo {

bool Gun::aimAt(Vec2 point) {
    const Vec2 offset = point - position_;
    if (!(offset.y > 0) || std::isnan(offset.x)) return false;
    const float angle = arcTangent(offset.x, offset.y) * kDegreesPerRadian;
    // Past the limit the barrel stops at it, so that a shot always leaves the way the barrel points.
    aim_ = std::clamp(angle, -kAngleLimit, kAngleLimit);
    return aim_ == angle;
}

Vec2 Gun::muzzle() const {
    const float radians = aim_ * kRadiansPerDegree;
    return position_ + Vec2{sine(radians), cosine(radians)} * kBarrelLength;
}

}  // namespace tarvel::pomzo
