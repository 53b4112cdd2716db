/*
 * Moves the shot by handing the node's position to the flight, stepping it and copying the result
 * back.
 */
#include "pomzo/play/ShotBall.h"

namespace tarvel::pomzo {

void ShotBall::enableMoveBall(Vec2 start, float aim) {
    flight_ = Flight(walls_, start, aim);
    moving_ = true;
    setPosition(start);
    setVisible(true);
}

void ShotBall::handleUpdate(float shift) {
    if (!moving_) return;
    flight_.setPosition(position());
    flight_.step();
    setPosition(flight_.position());
    // Stays set until the reset, even if the bound shifts afterwards.
    if (position().y >= shift + topBound_) reachedTop_ = true;
}

void ShotBall::resetBallShooter_Pomzo() {
    moving_ = reachedTop_ = false;
    park(*this);
}

}  // namespace tarvel::pomzo
