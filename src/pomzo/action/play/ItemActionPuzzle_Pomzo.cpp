/*
 * Draws one ball and plays how it leaves, with the kind choosing pictures, scale and exit.
 * setTypeItemBall dresses the ball from kLooks and leaves a plain one's picture to its colour. A
 * ball leaves either destroyed or having lost its hold; both ways meet in
 * handleBallDieFollowWithType for the kinds that fall, and onReachedGround plays their end.
 * Resetting it as a plain ball undoes the scale, depth and fading of its last use.
 */
#include "pomzo/action/play/ItemActionPuzzle_Pomzo.h"

#include <array>

#include "engine/actions/Actions.h"

namespace tarvel::pomzo {

namespace {

constexpr float kItemScale = 0.519375f;
constexpr float kEaterScale = 0.569375f;
// One above the chick of the display, which is drawn at 11, so that an arriving bird passes in
// front of it.
constexpr int kBirdDepth = 12;
constexpr int kBlastDepth = 53;

struct BreakFrames {
    const char* prefix = nullptr;
    int count = 0;
    float secondsEach = 0;
};

// The table below is indexed by kind, so its rows must keep the order of ccTypeItemBall; a plain
// ball has the empty first row.
struct KindLook {
    const char* frame = nullptr;
    /// A kind that has none falls and fades instead.
    BreakFrames breaks;
    /// The ball keeps its old picture for a moment.
    bool appearsLate = false;
};

/// By kind.
constexpr std::array<KindLook, kItemKindCount> kLooks{{
    {},
    {"ball_bird.png", {"chick_anim_", 16, 0.025f}},
    {"ball_bubble.png", {"blank_", 17, 0.025f}},
    {"ball_wood.png"},
    {"ball_eater.png"},
    {"ball_bomber.png", {"Bomber_Anim_", 39, 0.02f}},
    {"ball_destroyRow.png", {"DestroyRow_Anime_", 15, 0.025f}},
    {.frame = "ball_createSameBall.png", .appearsLate = true},
    {"ball_eater_same_ball.png"},
    {"ball_star_destroy_ball.png", {"star_anim_", 29, 0.016f}},
    {.frame = "ball_same_ball_shooter.png", .appearsLate = true},
}};

}  // namespace

void ItemActionPuzzle_Pomzo::initEntity() {
    ClusterBall::initEntity();
    ResetItemTargetBall();
}

void ItemActionPuzzle_Pomzo::ResetItemTargetBall() {
    setTypeItemBall(ITEM_NORMAL);
    setGlobalZ(kDepth);
}

void ItemActionPuzzle_Pomzo::setTypeItemBall(ccTypeItemBall kind) {
    kind_ = kind;
    // A ball back from the pool may have been faded to 0 or swollen by its exit, so running
    // actions, opacity and scale are all reset here.
    stopAllActions();
    setOpacity(255);
    setScale(kind == ITEM_EATER ? kEaterScale : kItemScale);

    const auto& [frame, breaks, appearsLate] = kLooks[kind];
    // The new kind counts at once; just the picture waits for kPictureDelay.
    if (appearsLate) {
        scheduleOnce(&ItemActionPuzzle_Pomzo::setFrameDelayTime, kPictureDelay);
    } else if (frame) {
        setFrame(frame);
    }
    if (breaks.prefix)
        setBreakAnimation(animate(numberedFrames(breaks.prefix, 0, breaks.count - 1), breaks.secondsEach));
}

void ItemActionPuzzle_Pomzo::setFrameDelayTime() {
    // The kind is looked up again because it may have changed during the delay; a ball that is
    // plain by now keeps its picture.
    if (kLooks[kind_].appearsLate) setFrame(kLooks[kind_].frame);
}

void ItemActionPuzzle_Pomzo::HandleBallDie(const FallCurve& curve) {
    // Drops a late picture that is still due, which would otherwise replace the frames of the
    // exit.
    unscheduleAll();
    handleBallDieWithType(curve);
}

void ItemActionPuzzle_Pomzo::HandleBallDieFollow(const FallCurve& curve) {
    unscheduleAll();
    handleBallDieFollowWithType(curve);
}

void ItemActionPuzzle_Pomzo::handleBallDieWithType(const FallCurve& curve) {
    // Wood, birds and the other kinds without a case leave as if they had lost their hold. An
    // eater shrinks to 0.469375 and changes its picture first, then falls too.
    switch (kind_) {
        case ITEM_NORMAL: return pop();
        case ITEM_BUBBLE: return leaveWith(sequence(scaleTo(0.1f, scale() + 0.1f), breakAnimation()));
        case ITEM_DESTROY_ROW: return flashAcrossRow();
        case ITEM_STAR_DESTROY_BALL:
            setGlobalZ(kDepth + 1);  // It swells over its neighbours.
            // These are absolute scales, about five times the usual 0.519375, unlike the bubble
            // and the bomber, which grow by a step.
            return leaveWith(sequence(scaleTo(0.2f, 2.6f), scaleTo(0.05f, 2.5f), breakAnimation()));
        case ITEM_BOMBER:
            setGlobalZ(kBlastDepth);
            return leaveWith(sequence(scaleTo(0.02f, scale() + 0.5f), breakAnimation()));
        case ITEM_EATER:
            setScale(kEaterScale - 0.1f);
            setFrame("ball_eater_shooter.png");
            return handleBallDieFollowWithType(curve);
        default: return handleBallDieFollowWithType(curve);
    }
}

void ItemActionPuzzle_Pomzo::handleBallDieFollowWithType(const FallCurve& curve) {
    // A bird counts as rescued whether it was hit or dropped, so it flies to the display and takes
    // no curve.
    if (kind_ == ITEM_BIRD) return flyToDisplay();
    fall(curve, kind_ == ITEM_EATER ? 0 : kFallDelay);
}

void ItemActionPuzzle_Pomzo::onReachedGround() {
    // Reached by falling balls, bonus balls included: some kinds break on the ground, while those
    // without a case fade out over 0.75 s.
    switch (kind_) {
        case ITEM_NORMAL:
        case ITEM_BUBBLE:
        case ITEM_STAR_DESTROY_BALL: return leaveWith(breakAnimation());
        case ITEM_DESTROY_ROW: return flashAcrossRow();
        default: return leaveWith(fadeTo(0.75f, 0));
    }
}

void ItemActionPuzzle_Pomzo::flyToDisplay() {
    constexpr float kSecondsPerPoint = 0.002f;
    setGlobalZ(kBirdDepth);
    leaveWith(sequence(scaleTo(0.1f, kChickScale), breakAnimation(),
                       jumpTo(distance(position(), kChickPlace) * kSecondsPerPoint, kChickPlace, -70),
                       scaleTo(0.3f, 1.1f), scaleTo(0.3f, kChickScale)));
}

void ItemActionPuzzle_Pomzo::flashAcrossRow() {
    setGlobalZ(kBlastDepth);
    setFrame("DestroyRow_Anime_5.png");
    // Width and height are scaled apart to stretch the flash into a band of 1000 by 90.
    setScale(scaleForWidth(1000), scaleForHeight(90));
    leaveWith(sequence(delay(0.1f), breakAnimation()));
}

void ItemActionPuzzle_Pomzo::handleCollideBallEater() {
    // A second ball may arrive during a gulp. Stopping the first and returning to the plain eater
    // picture lets the new gulp start afresh; it swells to 0.769375 and back, and then the fuller
    // picture is set.
    stopAllActions();
    setFrame(kLooks[ITEM_EATER].frame);
    run(sequence(scaleTo(0.15f, kEaterScale + 0.2f), scaleTo(0.15f, kEaterScale),
                 call([this] { finishedActionBallEater(); })));
}

void ItemActionPuzzle_Pomzo::handleActionBallWinGame(float wait, Vec2 position, const FallCurve& curve) {
    setPosition(position);
    fall(curve, wait);
}

void ItemActionPuzzle_Pomzo::returnToPool() {
    PoolItemActionPuzzle_Pomzo::getInstance()->poolObject(this);
}

}  // namespace tarvel::pomzo
