// The flying shot of any mode. It is a child of the board, and its positions are in the board's space.
#pragma once

#include "pomzo/play/BaseBall_Pomzo.h"
#include "pomzo/rules/Flight.h"

namespace tarvel::pomzo {

class ShotBall : public BaseBall_Pomzo {
public:
    void setBoundTopCheckCollission(float top) { topBound_ = top; }

    /// `aim` is the gun's angle in degrees.
    void enableMoveBall(Vec2 start, float aim);
    /// One frame of flight, from wherever the node stands. `shift` raises the top bound.
    void handleUpdate(float shift = 0);
    void stopMovingBall() { moving_ = false; }
    /// Stops and parks it.
    void resetBallShooter_Pomzo();

    bool isMovingBall() const { return moving_; }
    bool isCollissionTopBound() const { return reachedTop_; }
    /// With the latest step, for the sweep.
    const Flight& flight() const { return flight_; }

protected:
    explicit ShotBall(Walls walls) : walls_(walls) {}

private:
    Walls walls_;
    Flight flight_;
    float topBound_ = 0;
    bool moving_ = false;
    bool reachedTop_ = false;
};

}  // namespace tarvel::pomzo
