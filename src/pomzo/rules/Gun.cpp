#include "pomzo/rules/Gun.h"

#include "pomzo/rules/Trigonometry.h"

namespace tarvel::pomzo {

bool Gun::aimAt(Vec2 point) {
    const Vec2 offset = point - position_;
    if (!(offset.y > 0) || std::isnan(offset.x)) return false;
    const float angle = arcTangent(offset.x, offset.y) * kDegreesPerRadian;
    aim_ = std::clamp(angle, -kAngleLimit, kAngleLimit);
    if (aim_ != angle) return false;
    rotation_ = angle;
    return true;
}

Vec2 Gun::muzzle() const {
    const float radians = rotation_ * kRadiansPerDegree;
    return position_ + Vec2{sine(radians), cosine(radians)} * kBarrelLength;
}

}  // namespace tarvel::pomzo
