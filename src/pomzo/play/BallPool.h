// Recycles cluster balls, first in, first out. The balls belong to the board; the pool only points at the
// free ones, so the play scene clears it before the board goes.
#pragma once

#include <algorithm>
#include <deque>

#include "pomzo/play/ClusterBall.h"

namespace tarvel::pomzo {

/// One pool of each ball class exists at a time. `kStock` balls are made ahead of play.
template <std::derived_from<ClusterBall> Ball, int kStock>
class BallPool {
public:
    static BallPool* getInstance() {
        static BallPool instance;
        return &instance;
    }
    static void clearInstance() { *getInstance() = {}; }

    void initPool(Node* parent) {
        parent_ = parent;
        for (int i = 0; i < kStock; ++i) poolObject(makeBall());
    }

    /// A visible ball, still parked and dead. A new one when none is free.
    Ball* getObject() {
        if (free_.empty()) poolObject(makeBall());
        Ball* ball = free_.front();
        free_.pop_front();
        ball->resetForReuse();
        ball->setVisible(true);
        return ball;
    }

    void poolObject(Ball* ball) {
        if (std::ranges::find(free_, ball) != free_.end()) return;
        park(*ball);
        ball->setIsDie(true);
        free_.push_back(ball);
    }

private:
    Ball* makeBall() {
        Ball* ball = Ball::createEntity();
        ball->setGlobalZ(ClusterBall::kDepth);
        return parent_ ? parent_->addChild(ball) : ball;
    }

    Node* parent_ = nullptr;
    std::deque<Ball*> free_;
};

}  // namespace tarvel::pomzo
