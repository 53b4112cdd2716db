#include "zirna/scenes/PlayScene_Zirna.h"

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "shell/ui/PushButton.h"
#include "zirna/Style.h"
#include "zirna/nodes/Announcement.h"
#include "zirna/rules/ManagerGame_Zirna.h"
#include "zirna/scenes/PopupLayer_Zirna.h"
#include "zirna/scenes/Scenery.h"

namespace tarvel::zirna {
namespace {

constexpr int kGhostOpacity = 80;
constexpr int kUnplayableOpacity = 120;

}  // namespace

PlayScene_Zirna::PlayScene_Zirna(Mode mode)
    : BoardScene_Zirna({.liftPace = 0.045f, .returnPace = 0.052f, .isInterruptible = true}),
      progress_(mode) {}

void PlayScene_Zirna::initScene() {
    const int best = getHeightScoreGame();
    addBackground(*this, 150);
    scoreLabel_ = addScoreboard(*this, best);
    gainText_.addTo(*this);
    addEmptyBoard(*this, {239.8f, 445}, z::kOverCells);
    addPauseButton();

    if (!loadGame()) {
        game_.deal(sharedRandom());
        if (best > 0) bestToBeat_ = best;
    }
    showBricks();
    showOffer();
    callBackSetScoreGame();
    onStarted();
    handleFinishedInitMoveRandomShape();
}

void PlayScene_Zirna::addPauseButton() {
    auto* button = MButton_Zirna::createButtonWithFrameNameScaleXY(
        kPauseFrame, kPauseFrame, [this] { handlePauseGame(); }, priority::kPauseButton, kPauseScale.x,
        kPauseScale.y, 0.68f, 0.64f);
    addChildAt(button, {450, 771}, z::kOverCells)->setTag(kPauseButtonTag);
}

bool PlayScene_Zirna::loadGame() {
    const std::optional<Game> kept = progress_.keptGame();
    if (kept) game_ = *kept;
    return kept.has_value();
}

void PlayScene_Zirna::onEnter() {
    BoardScene_Zirna::onEnter();
    listenToKeys(priority::kKeys);
}

void PlayScene_Zirna::onKeyReleased(Key /*key*/) {
    openPausePopup();
}

void PlayScene_Zirna::handlePauseGame() {
    if (openPausePopup()) audio().playEffect(sound::kButton);
}

bool PlayScene_Zirna::openPausePopup() {
    if (isGameOver || childWithTag(PopupLayer_Zirna::kTag)) return false;
    addChild(PopupLayer_Zirna::createPopup(TYPE_POPUP_PAUSE, false));
    return true;
}

void PlayScene_Zirna::onPickedUp() {
    ghost_ = addChild(ItemShapeGame_Zirna::createItem(heldShape()->piece()), z::kOverCells);
    ghost_->setOpacityItemShape(kGhostOpacity);
    handleItemShapeFollow();
}

void PlayScene_Zirna::handleItemShapeFollow() {
    const std::optional<Cell> pivot = landingCell();
    ghost_->setVisible(pivot.has_value());
    if (pivot) ghost_->setPosition(ManagerGame_Zirna::getPosWithIndex(*pivot));
}

void PlayScene_Zirna::onReleased() {
    std::exchange(ghost_, nullptr)->removeFromParent();
}

void PlayScene_Zirna::onDropped(const Drop& drop) {
    // A check that is still due from the last drop is out of date.
    unschedule(&PlayScene_Zirna::handleFinishedInitMoveRandomShape);
    setNumberAddScore(drop);
    if (bestToBeat_ && game_.score > *bestToBeat_) showTextNewHighScore();
    finishTurn();
}

void PlayScene_Zirna::setNumberAddScore(const Drop& drop) {
    gainText_.show(drop);
    scoreLabel_->stopAllActions();
    scoreLabel_->run(sequence(delay(0.25f), call([this] { callBackSetScoreGame(); })));
}

void PlayScene_Zirna::callBackSetScoreGame() {
    scoreLabel_->setText(std::to_string(game_.score));
}

void PlayScene_Zirna::showTextNewHighScore() {
    bestToBeat_.reset();
    addChild(createAnnouncement("New High Score", 50), z::kNewBest);
}

void PlayScene_Zirna::handleFinishedInitMoveRandomShape() {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!trayShapes_[slot]) continue;
        trayShapes_[slot]->setOpacityItemShape(game_.canPlay(slot) ? 255 : kUnplayableOpacity);
    }
    if (!game_.hasMove()) handleGameOver();
}

void PlayScene_Zirna::handleGameOver() {
    isGameOver = true;
    // The player may close the app at any moment, and the score must not go with the kept game.
    progress_.submitScore(game_.score);
    onGameOver();
}

void PlayScene_Zirna::showTextNoMoreMove(const Ending& ending) {
    endingHidesBoard_ = ending.hidesBoard;
    const auto hideTextNoMoreMove = [this, popupDelay = ending.popupDelay] {
        scheduleOnce(&PlayScene_Zirna::callBackGameOver, popupDelay);
    };
    addChild(createAnnouncement(ending.text, ending.fontSize, hideTextNoMoreMove), z::kEndText);
}

void PlayScene_Zirna::callBackGameOver() {
    childWithTag(kPauseButtonTag)->setPosition(kOffScreen);
    audio().playEffect(sound::kGameOver);
    // The buttons of a pause popup left open would take the taps meant for the new one.
    if (Node* pause = childWithTag(PopupLayer_Zirna::kTag)) pause->removeFromParent();
    addChild(PopupLayer_Zirna::createPopup(TYPE_POPUP_GAME_OVER, endingHidesBoard_));
}

}  // namespace tarvel::zirna
