// A board as a play scene sees it: the node that holds the cluster and decides what becomes of a shot.
#pragma once

#include "pomzo/play/AnimationBall_Pomzo.h"
#include "pomzo/play/BaseBall_Pomzo.h"

namespace tarvel::pomzo {

class TargetBallBase_Pomzo : public Node {
public:
    virtual void HandleGameOver() {}
    /// Holds the board's own actions and timers. The shot and the balls' animations go on.
    virtual void PauseGamePlay() { pause(); }
    virtual void ResumeGamePlay() { resume(); }
    virtual int GetScoreGame() const { return 0; }

    /// Asked about each point of the shot's path, in the board's space. True when the shot is used up.
    virtual bool checkCollissionWithBallBullet(Vec2 /*point*/, BaseBall_Pomzo* /*shot*/) { return false; }
    /// The shot has reached the top without a hit, and is used up whatever the board does.
    virtual void InitBallWithBoundTop(BaseBall_Pomzo* /*shot*/) {}
    /// The colour of a new ball for the gun.
    virtual int RandomIndexTypeBall() { return 0; }
    virtual void handleUpdateTargetBall() {}

protected:
    /// Marks the game as over and stops the board's actions and timers. False when it was over already.
    bool finishGame();

    void addStickFlash();
    void showStickFlash(Vec2 position);
    /// The line that marks the ceiling.
    void addTopLine();

    /// None when its picture is missing.
    AnimationBall_Pomzo* mAnimationBall = nullptr;
};

}  // namespace tarvel::pomzo
