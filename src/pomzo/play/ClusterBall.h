// What the balls of every board's cluster share: a cell, and the pop and the fall with which they leave it.
#pragma once

#include "pomzo/play/BaseBall_Pomzo.h"
#include "pomzo/rules/Cell.h"
#include "pomzo/rules/FallCurve.h"

namespace tarvel::pomzo {

class ClusterBall : public BaseBall_Pomzo {
public:
    static constexpr int kDepth = 3;

    /// True while it is parked, popping or falling.
    bool getIsDie() const { return dead_; }
    void setIsDie(bool dead) { dead_ = dead; }

    Cell getIndexBallInArr() const { return cell_; }
    void setIndexBallInArr(Cell cell) { cell_ = cell; }
    typeArrContainerBall getTypeArrContainer() const { return cell_.family; }

    /// Makes a ball that has been used look new.
    virtual void resetForReuse() = 0;
    /// Ends whatever the ball is doing and gives it back to its pool.
    void handleFinishedAction();

protected:
    /// The pause before a ball that has been cut off starts to fall.
    static constexpr float kFallDelay = 0.1f;

    /// Plays this in place of whatever is running, and then finishes.
    void leaveWith(Action* animation);
    /// Swells, shrinks back and breaks.
    void pop();
    /// Follows the curve after `wait`, until it is low enough for onReachedGround.
    void fall(const FallCurve& curve, float wait);
    /// Breaks, unless a subclass does something else.
    virtual void onReachedGround();
    virtual void returnToPool() = 0;

    void update(float seconds) override;

private:
    bool dead_ = true;
    Cell cell_;
};

}  // namespace tarvel::pomzo
