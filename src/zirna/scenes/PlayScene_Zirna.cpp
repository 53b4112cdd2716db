/*
 * Runs a game from its first layout to its game-over popup. `initScene` resumes the kept game or
 * deals a new one, and after a drop `onDropped` shows the gain and leaves the refill to the mode's
 * `finishTurn`. A delayed check then dims the shapes that do not fit, and ends the game when
 * nothing does. The ending goes through the mode's `onGameOver` to the announcement, and from
 * there to the popup.
 */
#include "zirna/scenes/PlayScene_Zirna.h"

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "shell/play/Scores.h"
#include "shell/ui/PushButton.h"
#include "zirna/Style.h"
#include "zirna/nodes/Announcement.h"
#include "zirna/scenes/PopupLayer_Zirna.h"
#include "zirna/scenes/Scenery.h"

namespace tarvel::zirna {
namespace {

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
    addTray(*this);
    addPauseButton();
    preview_.initInitialTemplateItem(*this, sharedRandom());

    // Only a fresh game gets a best score to beat, and only when there is one above 0.
    if (!loadGame()) {
        initRandomItemShapeGame();
        if (best > 0) bestToBeat_ = best;
    }
    // Comes before the check, which can end a resumed game at once. The classic mode saves in
    // `onStarted` and forgets in `onGameOver`, so the reverse order would keep a finished game.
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
    if (!kept) return false;
    game_ = *kept;
    showBricks();
    showOffer();
    callBackSetScoreGame();
    return true;
}

void PlayScene_Zirna::initRandomItemShapeGame() {
    game_.deal(sharedRandom());
    showOffer();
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
    preview_.copy(*heldShape());
    onHeldShapeMoved();
}

void PlayScene_Zirna::onDropped(const Drop& drop) {
    // A check that is still due from the last drop is out of date.
    unschedule(&PlayScene_Zirna::handleFinishedInitMoveRandomShape);
    setNumberAddScore(drop);
    // Equalling the best is not enough: with 500 to beat, 500 stays silent and 501 is announced.
    if (bestToBeat_ && game_.score > *bestToBeat_) showTextNewHighScore();
    finishTurn();
}

void PlayScene_Zirna::setNumberAddScore(const Drop& drop) {
    gainText_.show(drop);
    // A drop within the quarter second restarts the wait. The label then goes straight to the
    // latest total, as the score is read when the call runs.
    scoreLabel_->stopAllActions();
    scoreLabel_->run(sequence(delay(0.25f), call([this] { callBackSetScoreGame(); })));
}

void PlayScene_Zirna::callBackSetScoreGame() {
    showScore(*scoreLabel_, game_.score, kScoreRoom);
}

void PlayScene_Zirna::showTextNewHighScore() {
    // Emptied so that the announcement comes once per game.
    bestToBeat_.reset();
    addChild(createAnnouncement("New High Score", 50), z::kNewBest);
}

void PlayScene_Zirna::handleFinishedInitMoveRandomShape() {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // A used slot has no node.
        if (!trayShapes_[slot]) continue;
        trayShapes_[slot]->setOpacityItemShape(game_.canPlay(slot) ? 255 : kUnplayableOpacity);
    }
    checkGameOver();
}

void PlayScene_Zirna::checkGameOver() {
    if (!game_.hasMove()) handleGameOver();
}

void PlayScene_Zirna::handleGameOver() {
    isGameOver = true;
    // The player may close the app at any moment, and the score must not go with the kept game.
    progress_.submitScore(game_.score);
    onGameOver();
}

void PlayScene_Zirna::showTextNoMoreMove(const Ending& ending) {
    ending_ = ending;
    addChild(createAnnouncement(ending.text, ending.fontSize, [this] { hideTextNoMoreMove(); }), z::kEndText);
}

void PlayScene_Zirna::hideTextNoMoreMove() {
    scheduleOnce(&PlayScene_Zirna::callBackGameOver, ending_.popupDelay);
}

void PlayScene_Zirna::callBackGameOver() {
    childWithTag(kPauseButtonTag)->setPosition(kOffScreen);
    audio().playEffect(sound::kGameOver);
    // The buttons of a pause popup left open would take the taps meant for the new one.
    if (Node* pause = childWithTag(PopupLayer_Zirna::kTag)) pause->removeFromParent();
    // Both popups carry `kTag`, so the old one has to be looked up and removed before this one is
    // added.
    addChild(PopupLayer_Zirna::createPopup(TYPE_POPUP_GAME_OVER, ending_.hidesBoard));
}

}  // namespace tarvel::zirna
