/*
 * Holds what the boards of all modes share: ending the game once, and the pictures laid over the
 * balls.
 */
#include "pomzo/play/TargetBallBase_Pomzo.h"

#include <utility>

#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/Widgets.h"

namespace tarvel::pomzo {

namespace {

constexpr int kOverBalls = 6;

}  // namespace

bool TargetBallBase_Pomzo::finishGame() {
    // The flag is set and tested in one go, so the first caller alone gets true and a second
    // ending cannot stop actions started by the first.
    if (std::exchange(ManagerGame_Pomzo::isFinishedGame, true)) return false;
    stopAllActions();
    unscheduleAll();
    return true;
}

void TargetBallBase_Pomzo::addStickFlash() {
    mAnimationBall = AnimationBall_Pomzo::createEntity();
    if (mAnimationBall) addChild(mAnimationBall)->setGlobalZ(kOverBalls);
}

void TargetBallBase_Pomzo::showStickFlash(Vec2 position) {
    if (mAnimationBall) mAnimationBall->animateBallCollission(position);
}

void TargetBallBase_Pomzo::addTopLine() {
    addPicture(this, {"bound_line.png", {240, 709.75f}, kOverBalls});
}

}  // namespace tarvel::pomzo
