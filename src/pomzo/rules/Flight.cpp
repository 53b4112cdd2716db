/*
 * Moves a shot by fixed steps and cuts a step short where it meets a wall.
 */
#include "pomzo/rules/Flight.h"

#include "pomzo/rules/Trigonometry.h"

namespace tarvel::pomzo {

// An aim of -30 becomes 60 degrees above the horizontal and direction -1, so a bounce need only
// change the direction.
Flight::Flight(Walls walls, Vec2 start, float aim)
    : walls_(walls),
      position_(start),
      previous_(start),
      angle_((90 - std::abs(aim)) * kRadiansPerDegree),
      slope_{cosine(angle_), sine(angle_)},
      direction_(aim > 0 ? 1 : -1),
      lastDirection_(direction_) {}

void Flight::step() {
    previous_ = position_;
    // Kept from before any bounce, so that sweep() follows the step just flown.
    lastDirection_ = direction_;
    position_ += Vec2{kStep * slope_.x * static_cast<float>(direction_), kStep * slope_.y};
    if (position_.x + walls_.ballRadius >= walls_.right) {
        bounceAt(walls_.right - walls_.ballRadius, -1);
    } else if (position_.x - walls_.ballRadius <= walls_.left) {
        bounceAt(walls_.left + walls_.ballRadius, 1);
    }
}

void Flight::bounceAt(float x, int direction) {
    // The height at which the path crosses the wall: at 45 degrees, 11 across gives 11 up. The
    // rest of the step is dropped.
    position_ = {x, previous_.y + slope_.y * std::abs((x - previous_.x) / slope_.x)};
    direction_ = direction;
}

}  // namespace tarvel::pomzo
