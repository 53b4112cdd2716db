/*
 * Runs a reusable bomb sprite through its pop-up, countdown, warning flash and explosion. Creation
 * ends in `resetBomber`, and so does the shrinking inherited from the brick, so both leave the
 * bomb in the same pooled state. For a loaded game `handleStateLoadGame` has to follow
 * `handleActiveBomber`, which sets the place, the text and the visibility that it builds on.
 */
#include "zirna/nodes/BomberBlock_Zirna.h"

#include "engine/actions/Actions.h"
#include "zirna/Style.h"
#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

constexpr const char* kRestingFrame = "bomb_0.png";
constexpr float kBombWidth = 70;
constexpr float kSecondsPerFrame = 0.085f;
constexpr int kWarningCountdown = 3;

}  // namespace

BomberBlock_Zirna* BomberBlock_Zirna::createBomber() {
    auto* bomb = make<BomberBlock_Zirna>();
    // The picture comes first, because `initBomber` centres the label by the content size and
    // scales the bomb to a width.
    if (!bomb->setFrame(kRestingFrame)) return nullptr;
    bomb->initBomber();
    return bomb;
}

void BomberBlock_Zirna::initBomber() {
    labelValueBomber = addChildAt(Label::create("9", kFont, 45), contentSize().centre(), 1);
    initAnimationAlert();
    initAnimationExplode();
    resetBomber();
}

void BomberBlock_Zirna::initAnimationAlert() {
    std::vector<std::string> frames = numberedFrames("bomb_", 0, 5);
    frames.emplace_back(kRestingFrame);
    animationAlert = animate(frames, kSecondsPerFrame);
}

void BomberBlock_Zirna::initAnimationExplode() {
    animationExplode = animate(numberedFrames("explode_", 0, 13), kSecondsPerFrame);
}

void BomberBlock_Zirna::resetBomber() {
    stopAllActions();
    isActive = false;
    setPosition({-1000, -10000});
    setVisible(false);
    setFrame(kRestingFrame);
    // Shrinking away leaves the scale at 0 and an explosion hides the label, so both are restored
    // for the next use.
    setScale(fullScale());
    labelValueBomber->setVisible(true);
}

void BomberBlock_Zirna::handleActiveBomber(Cell cell, int countdown) {
    stopAllActions();
    isActive = true;
    setPosition(ManagerGame_Zirna::getPosWithIndex(cell) - Vec2{0, 5.5f});
    setVisible(true);
    labelValueBomber->setText(std::to_string(countdown));
    setScale(fullScale() - 0.35f);
    run(elasticOut(scaleTo(0.75f, fullScale()), 0.4f));
}

void BomberBlock_Zirna::handleStateLoadGame(int countdown) {
    stopAllActions();
    setScale(fullScale());
    // A loaded countdown may already be below 3, hence `<=`.
    if (countdown <= kWarningCountdown) run(repeatForever(animationAlert));
}

void BomberBlock_Zirna::handleIndexBomber(int countdown) {
    labelValueBomber->setText(std::to_string(countdown));
    // Starts the loop on exactly 3; starting it again on 2 and 1 would pile further endless
    // actions on the first.
    if (countdown == kWarningCountdown) run(repeatForever(animationAlert));
    if (countdown != 0) return;

    // The warning repeats forever, and would go on changing the picture during the explosion.
    stopAllActions();
    labelValueBomber->setVisible(false);
    setY(position().y + 4);
    run(animationExplode);
}

float BomberBlock_Zirna::fullScale() const {
    return scaleForWidth(kBombWidth);
}

}  // namespace tarvel::zirna
