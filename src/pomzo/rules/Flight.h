// A shot's flight in the board's space: a fixed step a frame, bouncing between two walls.
#pragma once

#include <concepts>

#include "engine/core/Geometry.h"

namespace tarvel::pomzo {

struct Walls {
    float left = 0;
    float right = 0;
    float ballRadius = 0;
};

class Flight {
public:
    static constexpr float kStep = 22;

    Flight() = default;
    /// `aim` is the gun's: degrees from straight up, within its limit.
    Flight(Walls walls, Vec2 start, float aim);

    /// A step that meets a wall ends on it, and the next one runs the other way.
    void step();

    /// Asks `stopsAt` about points along the latest step, the end included, until it answers true.
    template <std::predicate<Vec2> StopsAt>
    bool sweep(StopsAt&& stopsAt) const {
        const Vec2 stride{static_cast<float>(lastDirection_) * slope_.x * kSweepStride,
                          slope_.y * kSweepStride};
        for (Vec2 point = previous_ + stride; point.y < position_.y; point += stride) {
            if (stopsAt(point)) return true;
        }
        return stopsAt(position_);
    }

    /// For a board whose space moves under the shot: the next step starts here.
    void setPosition(Vec2 position) { position_ = position; }

    Vec2 position() const { return position_; }
    /// Where the latest step began.
    Vec2 getPrePosition() const { return previous_; }
    /// The direction of the latest step: +1 to the right, -1 to the left.
    int getIndexMoveX() const { return lastDirection_; }
    /// Radians above the horizontal.
    float getAngleMove() const { return angle_; }

private:
    static constexpr float kSweepStride = 0.2f;

    void bounceAt(float x, int direction);

    Walls walls_;
    Vec2 position_;
    Vec2 previous_;
    float angle_ = 0;
    Vec2 slope_;
    int direction_ = 1;
    int lastDirection_ = 1;
};

}  // namespace tarvel::pomzo
