/*
 * Builds one board and plays each puzzle of `kTutorialSteps` on it in turn. `initScene` creates
 * the nodes once, and `initTutorial` then refills the board, frame, masks and moving hand from the
 * current step, so it must run after it. Picking the shape up stops the hand, returning it starts
 * the hand again, and an accepted drop leads on to the next step or to the play scene.
 */
#include "zirna/scenes/TutorialScene_Zirna.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "zirna/Progress.h"
#include "zirna/Style.h"
#include "zirna/scenes/Modes.h"
#include "zirna/scenes/Scenery.h"

namespace tarvel::zirna {
namespace {

constexpr Color kMaskColour{0, 0, 0, 155};

/// From the fingertip to the middle of the hand.
constexpr Vec2 kHandOffset{21, -32};

/// Presses, drags, lets go and comes back, over and over.
void demonstrate(Node& node, Vec2 from, Vec2 to, float restingScale, float pressedScale) {
    node.setPosition(from);
    node.setScale(restingScale);
    node.setVisible(true);
    // One round takes 0.45 + 0.65 + 0.45 + 0.4 = 1.95 seconds and ends at `from` with the resting
    // scale, so the repeat shows no jump.
    node.run(repeatForever(sequence(scaleTo(0.45f, pressedScale), moveTo(0.65f, to),
                                    scaleTo(0.45f, restingScale), moveTo(0.4f, from))));
}

}  // namespace

Scene* TutorialScene_Zirna::createScene() {
    auto* layer = make<TutorialScene_Zirna>();
    layer->initScene();
    return Scene::with(layer);
}

TutorialScene_Zirna::TutorialScene_Zirna()
    : BoardScene_Zirna({.liftPace = 0.06f, .returnPace = 0.06f, .isInterruptible = false}) {}

void TutorialScene_Zirna::initScene() {
    addBackground(*this, 255);
    // This is the Classic best, even when another mode follows the tutorial.
    addScoreboard(*this, Progress(Mode::Classic).best());
    addEmptyBoard(*this, {240, 445.5f}, z::kUnderCells);

    auto* pausePicture = addChildAt(Sprite::fromFrame(kPauseFrame), {448, 771}, z::kOverCells);
    pausePicture->setScale(kPauseScale.x, kPauseScale.y);
    pausePicture->setTag(kPauseButtonTag);

    hand_ = addChild(Sprite::fromFrame("handHelp.png"), z::kHintHand);
    hand_->setRotation(-30);
    circle_ = addChild(Sprite::fromFrame("circleTouchHelp.png"), z::kHintCircle);
    targetFrame_ = addChild(Sprite::fromFrame("boundRectHelp.png"), z::kTargetFrame);
    addChildAt(Sprite::fromFrame("boundSlotHelp.png"), {240, 146.5f}, z::kTargetFrame);
    masks_ = addChild(Node::create(), z::kMasks);
    initTutorial();
}

void TutorialScene_Zirna::initTutorial() {
    // Only the middle slot gets a shape, because the hints start there.
    game_ = {boardFrom(step().bricks), {std::nullopt, drawPiece(step().type, sharedRandom()), std::nullopt}};
    showOffer();
    showBricks();
    pointOutTarget();
    runActionHandHelp();
}

void TutorialScene_Zirna::pointOutTarget() {
    const auto& [position, rotation, stretch] = step().frame;
    // The previous step's blinking never ends by itself, so it must stop before a new one starts.
    targetFrame_->stopAllActions();
    targetFrame_->setPosition(position);
    targetFrame_->setRotation(rotation);
    targetFrame_->setScale(stretch.x, stretch.y);
    targetFrame_->run(repeatForever(sequence(show(), delay(0.5f), hide(), delay(0.5f))));

    // Masks left from the previous step would cover the new target.
    masks_->removeAllChildren();
    for (const Rect& mask : step().masks) {
        masks_->addChildAt(ColorLayer::create(kMaskColour, {mask.width(), mask.height()}),
                           {mask.left, mask.bottom});
    }
}

void TutorialScene_Zirna::runActionHandHelp() {
    // Only the hand is offset: in the first step it starts at (261, 113) and the circle at (240,
    // 145). Equal timings keep the two together.
    demonstrate(*hand_, step().hintStart + kHandOffset, step().hintTarget + kHandOffset, 1, 0.85f);
    demonstrate(*circle_, step().hintStart, step().hintTarget, 0, 1);
}

void TutorialScene_Zirna::stopActionHandHelp() {
    for (Sprite* sprite : {hand_, circle_}) {
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

void TutorialScene_Zirna::onDropped(const Drop& /*drop*/) {
    scheduleOnce(&TutorialScene_Zirna::hanldeFinishTutorial, 0.25f);
}

void TutorialScene_Zirna::hanldeFinishTutorial() {
    // With three steps, indices 0 and 1 move on and index 2 ends the tutorial.
    if (stepIndex_ + 1 < kTutorialSteps.size()) {
        ++stepIndex_;
        initTutorial();
        return;
    }
    Progress::finishTutorial();
    changeScene(createPlayScene(runningMode().value_or(Mode::Classic)));
}

}  // namespace tarvel::zirna
