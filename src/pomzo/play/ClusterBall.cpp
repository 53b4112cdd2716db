/*
 * Runs a ball's exit: it is marked dead, plays its animation, then cleans up and returns to its
 * pool.
 */
#include "pomzo/play/ClusterBall.h"

#include "engine/actions/Actions.h"

namespace tarvel::pomzo {

namespace {

/// In the parent's space.
constexpr float kGround = 170;

}  // namespace

void ClusterBall::handleFinishedAction() {
    stopAllActions();
    // Drops a delayed picture change or a fall check, which would otherwise reach the ball after
    // reuse.
    unscheduleAll();
    returnToPool();
}

void ClusterBall::leaveWith(Action* animation) {
    dead_ = true;
    stopAllActions();
    run(sequence(animation, call([this] { handleFinishedAction(); })));
}

void ClusterBall::pop() {
    // Both sizes are fixed here, before the action runs: 0.54375 grows to 0.61875 and comes back.
    leaveWith(sequence(scaleTo(0.1f, scale() + 0.075f), scaleTo(0.1f, scale()), breakAnimation()));
}

void ClusterBall::fall(const FallCurve& curve, float wait) {
    leaveWith(sequence(delay(wait), bezierBy(curve.seconds, curve.control1, curve.control2, curve.end)));
    scheduleUpdate();
}

void ClusterBall::onReachedGround() {
    leaveWith(breakAnimation());
}

void ClusterBall::update(float /*seconds*/) {
    if (position().y >= kGround) return;
    // Stops the check first, so the ball breaks only once.
    unscheduleUpdate();
    onReachedGround();
}

}  // namespace tarvel::pomzo
