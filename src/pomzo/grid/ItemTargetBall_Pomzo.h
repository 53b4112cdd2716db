// A cluster ball of the classic and survival boards, and their pool.
#pragma once

#include "pomzo/play/BallPool.h"

namespace tarvel::pomzo {

class ItemTargetBall_Pomzo : public ClusterBall {
public:
    static ItemTargetBall_Pomzo* createEntity() { return makeEntity<ItemTargetBall_Pomzo>(); }

    /// A pop that was cut short may have left it swollen.
    void ResetItemTargetBall_Pomzo() { setScale(kScale); }
    void resetForReuse() override { ResetItemTargetBall_Pomzo(); }

    void HandleBallDie() { pop(); }
    /// A ball that is falling already starts over.
    void HandleBallDieFollow(const FallCurve& curve) { fall(curve, kFallDelay); }

private:
    void returnToPool() override;
};

using PoolItemTarget_Pomzo = BallPool<ItemTargetBall_Pomzo, 50>;

inline void ItemTargetBall_Pomzo::returnToPool() {
    PoolItemTarget_Pomzo::getInstance()->poolObject(this);
}

}  // namespace tarvel::pomzo
