/*
 * Draws a ball by its colour number and keeps a break animation to match. The colour that counts
 * changes at once, while the picture and its animation may follow later.
 */
#include "pomzo/play/BaseBall_Pomzo.h"

#include <fmt/core.h>

#include <array>

#include "engine/actions/Actions.h"
#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo {

namespace {

// Indexed by colour, so the order must follow the numbers in the ball_N.png names.
constexpr std::array<const char*, kColourCount> kBreakPrefixes{
    "red_anim_",  "blue_anim_",  "yellow_anim_", "purple_anim_",
    "pink_anim_", "green_anim_", "cyan_anim_",   "lightGreen_anim_"};
constexpr int kLastBreakFrame = 16;
constexpr float kBreakFrameSeconds = 0.025f;

}  // namespace

void park(Node& node) {
    node.setPosition({-1000, -1000});
    node.setVisible(false);
}

void BaseBall_Pomzo::initEntity() {
    setImageBall();
    setScale(kScale);
}

void BaseBall_Pomzo::setImageSpriteRender(int colour, bool delayed) {
    setIndexBallSprite(colour);
    pictureColour_ = colour;
    if (delayed) {
        // The wait holds back only the drawing. setImageBall reads pictureColour_ when it runs, so
        // it shows the latest colour set.
        scheduleOnce(&BaseBall_Pomzo::setImageBall, kPictureDelay);
    } else {
        setImageBall();
    }
}

void BaseBall_Pomzo::setImageBall() {
    setFrame(fmt::format("ball_{}.png", pictureColour_));
    initAnimBallDieWithId(pictureColour_);
}

void BaseBall_Pomzo::initAnimBallDieWithId(int colour) {
    breakAnimation_ = animate(numberedFrames(kBreakPrefixes[colour], 0, kLastBreakFrame), kBreakFrameSeconds);
}

}  // namespace tarvel::pomzo
