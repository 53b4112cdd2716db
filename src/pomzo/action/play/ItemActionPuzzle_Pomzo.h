// A ball of an action puzzle on screen, plain or special, with the ways in which each kind leaves the board;
// and the pool of these balls.
#pragma once

#include "pomzo/action/rules/Item.h"
#include "pomzo/play/BallPool.h"

namespace tarvel::pomzo {

/// The chick of the heads-up display, to which rescued birds fly.
inline constexpr Vec2 kChickPlace{31, 770.5f};
inline constexpr float kChickScale = 0.85f;

class ItemActionPuzzle_Pomzo : public ClusterBall {
public:
    static ItemActionPuzzle_Pomzo* createEntity() { return makeEntity<ItemActionPuzzle_Pomzo>(); }
    void initEntity() override;
    void ResetItemTargetBall();
    void resetForReuse() override { ResetItemTargetBall(); }

    ccTypeItemBall getTypeItemActionBall() const { return kind_; }
    /// Gives a special ball its look. A plain one gets its own from setImageSpriteRender.
    void setTypeItemBall(ccTypeItemBall kind);
    void resetTypeItemBall() { kind_ = ITEM_NORMAL; }

    /// It is destroyed where it is. Only some kinds then take the curve.
    void HandleBallDie(const FallCurve& curve);
    /// It has lost its hold.
    void HandleBallDieFollow(const FallCurve& curve);
    /// An eater gulps, and looks the fuller for it.
    void handleCollideBallEater();
    /// Leaves `position` as a bonus ball.
    void handleActionBallWinGame(float wait, Vec2 position, const FallCurve& curve);

private:
    void setFrameDelayTime();
    void handleBallDieWithType(const FallCurve& curve);
    void handleBallDieFollowWithType(const FallCurve& curve);
    void finishedActionBallEater() { setFrame("ball_eater_bold.png"); }
    void flyToDisplay();
    void flashAcrossRow();
    void onReachedGround() override;
    void returnToPool() override;

    ccTypeItemBall kind_ = ITEM_NORMAL;
};

using PoolItemActionPuzzle_Pomzo = BallPool<ItemActionPuzzle_Pomzo, 25>;

}  // namespace tarvel::pomzo
