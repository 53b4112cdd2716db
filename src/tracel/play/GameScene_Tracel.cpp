/*
 * Runs one stage of play: touches become moves of a Stroke, the board shows the result, and
 * buttons, hints, popups and native answers are handled around it. createScene takes pack and
 * stage from the manager and falls back to the stage grid if the stage cannot be loaded. A touch
 * that the stroke accepts makes its finger the drawing finger, whose positions go through
 * handleDrawingLine until it lifts or a popup opens. When the stroke is solved, progress is
 * recorded before the scene moves on to a popup or, after a pack's last stage, to the pack list.
 */
#include "tracel/play/GameScene_Tracel.h"

#include <fmt/core.h>

#include "shell/bridge/Bridge.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/bridge/Messages.h"
#include "shell/ui/PushButton.h"
#include "tracel/ManagerGame_Tracel.h"
#include "tracel/Navigation.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"
#include "tracel/menu/LevelScene_Tracel.h"
#include "tracel/popups/TutorialGame_Tracel.h"

namespace tarvel::tracel {
namespace {

using Manager = ManagerGame_Tracel;

constexpr int kBoardPriority = -10;
constexpr int kKeyPriority = -20;
constexpr int kButtonPriority = -500;
constexpr int kDisplayZ = 10;

// In the first pack, counted from 0.
constexpr int kFirstOneWayStage = 9;
constexpr int kFirstDrawTwiceStage = 19;

constexpr float kReplayFade = 0.5f;
constexpr float kSecondsPerHintNumber = 0.5f;
constexpr float kPackEndDelay = 0.5f;

constexpr const char* kBridgeGroup = "handleIAPGame_selector_gameScene";

}  // namespace

void GameScene_Tracel::clearInstance() {
    SingleInstance::clearInstance();
    // The handler in this group captures `this`, so it has to go together with the instance, or a
    // later answer would call into a scene that is gone.
    bridge().removeGroup(kBridgeGroup);
}

Scene* GameScene_Tracel::createScene() {
    GameScene_Tracel* layer = getInstance();
    if (!layer->initScene()) {
        clearInstance();
        return LevelScene_Tracel::scene(true, Manager::mLevelPackCurrentPlay);
    }

    Manager::mIsPlayingGame = true;
    // Reads the flag and clears it in one step, so the request is made once. It must come after
    // initScene, because introduceStage checks the same flag to hold back an ad or video offer.
    if (std::exchange(Manager::mIsWatchRewardVideo, false)) {
        CallBackNativeAd_Tracel::getInstance()->getInfoWatchRewardVideo();
    }
    return Scene::with(layer);
}

bool GameScene_Tracel::initScene() {
    // A theme is picked first, so that the dots are created in its colour.
    pickTheme();
    // The manager counts packs and stages from 0, the stage files from 1.
    if (!handleLoadLevel(Manager::mLevelPackCurrentPlay + 1, Manager::mStageCurrentPlay + 1)) return false;
    stroke_.emplace(figure());

    bridge().registerHandler(
        kBridgeGroup, message::kVideoAnswer,
        [this](Node*, const Value& answer) { handleIapFromNative(answer); }, this);
    addDisplay();
    introduceStage();
    return true;
}

void GameScene_Tracel::addDisplay() {
    addPaper(*this);
    addPicture(*this, "top_bar_background.png", {0, kScreenSize.height}, 0, kArtScale)->setAnchor({0, 1});

    stageLabel_ = addText(*this, "", {{240, 764}, 28, kDisplayZ});
    setTextInfoLevel();
    hintCountLabel_ = addText(*this, "", {{398, 160}, 64.0f / 3, kDisplayZ, {37, 174, 84}, Align::Left});
    hintCount_ = Manager::hintCount();
    setTextCountHintsGame(0);

    addButton("button_back_game.png", {110, 135}, &GameScene_Tracel::handleBackTurnGame);
    addButton("button_replay_game.png", {240, 135}, &GameScene_Tracel::handleReplayGame);
    addButton("button_tutorial_game.png", {370, 135}, &GameScene_Tracel::handleTutorialLevel);
    addButton("button_pause_game.png", {450, 764}, &GameScene_Tracel::handlePauseGame);
}

void GameScene_Tracel::addButton(const char* frame, Vec2 position, void (GameScene_Tracel::*action)()) {
    // A popup keeps new touches away, but not the release of a finger that was on the button before it.
    const auto act = [this, action] {
        if (!PopupLayer_Tracel::isShowingOn(*this)) (this->*action)();
    };
    auto* button = MButton_Tracel::addTo(this, {frame, position, kButtonPriority, 7.0f / 15, 0.5f}, act);
    button->setGlobalZOrderButton(kDisplayZ);
}

void GameScene_Tracel::setTextInfoLevel() {
    stageLabel_->setText(fmt::format("{}/{}", Manager::mStageCurrentPlay + 1, kStagesPerPack));
}

void GameScene_Tracel::setTextCountHintsGame(int count) {
    // Passing 0 redraws the count already held. That is how the last spent hint comes to show as
    // 0, since hintCount_ is lowered before the call.
    if (count > 0) hintCount_ = count;
    hintCountLabel_->setText(std::to_string(hintCount_));
}

void GameScene_Tracel::introduceStage() {
    const int pack = Manager::mLevelPackCurrentPlay;
    const int stage = Manager::mStageCurrentPlay;

    // The tutorials take precedence: on the tenth and twentieth stage of the first pack the ad
    // cadence is not consulted at all. It is also passed over when the player comes to the stage
    // with the reward video flag set.
    if (pack == 0 && stage == kFirstOneWayStage) {
        addChild(TutorialGame_Tracel::createTutorialLine1Chieu());
    } else if (pack == 0 && stage == kFirstDrawTwiceStage) {
        addChild(TutorialGame_Tracel::createTutorialLineNetDut());
    } else if (!Manager::mIsWatchRewardVideo) {
        switch (Manager::adCadence.startStage(pack, stage, sharedRandom())) {
            case Interruption::FullScreenAd:
                CallBackNativeAd_Tracel::getInstance()->showAdFullScreen();
                break;
            case Interruption::VideoOffer: showPopup(TYPE_POPUP_WATCH_VIDEO_AWARD); break;
            case Interruption::None: break;
        }
    }
}

void GameScene_Tracel::showPopup(ccTypePopup kind) {
    // Lets go of a finger that is still drawing. Its later moves no longer match drawingFinger_,
    // so the stroke cannot grow beneath the popup.
    releaseFinger();
    addChild(PopupLayer_Tracel::createPopup(kind));
}

void GameScene_Tracel::onEnter() {
    listenToTouches(kBoardPriority);
    listenToKeys(kKeyPriority);
}

void GameScene_Tracel::onExit() {
    // Another scene may already have become the instance by the time this one leaves; clearing
    // then would drop that scene and its bridge handler.
    if (isInstance()) clearInstance();
}

bool GameScene_Tracel::onTouchBegan(const Touch& touch) {
    // One finger draws at a time, and none while a hint is being shown or after the stroke is
    // solved.
    if (stroke_->isSolved() || isShowingHint_ || drawingFinger_) return false;
    if (!stroke_->touch(touch.position)) return false;
    drawingFinger_ = touch.id;
    // With moves already made, the rubber band appears at once from the head. On a stroke without
    // moves it waits until the finger moves.
    if (!stroke_->moves().empty()) handleDrawingLine(touch.position);
    return true;
}

void GameScene_Tracel::onTouchMoved(const Touch& touch) {
    if (touch.id == drawingFinger_) handleDrawingLine(touch.position);
}

void GameScene_Tracel::onTouchEnded(const Touch& touch) {
    if (touch.id == drawingFinger_) releaseFinger();
}

void GameScene_Tracel::onKeyReleased(Key key) {
    if (key == Key::Back && !PopupLayer_Tracel::isShowingOn(*this)) showPopup(TYPE_POPUP_PAUSE);
}

void GameScene_Tracel::handleDrawingLine(Vec2 point) {
    // Dereferences the head, so a drawing finger must never outlive it. Undo and reset release the
    // finger for this reason.
    showRubberBand(*stroke_->head(), point);
    const std::vector<Move> moves = stroke_->dragTo(point);
    if (moves.empty()) return;

    showStroke(*stroke_);
    for (const Move& move : moves) {
        if (move.completesLine) hideRubberBand();
        // One drag can yield several moves, and isSolved already speaks for the state after all of
        // them. Comparing addresses picks out the last: if three moves solve the figure, two get
        // the connect pulse and sound, and the third leaves the stage to the finish pulse and the
        // winning sound.
        const bool solves = stroke_->isSolved() && &move == &moves.back();
        if (!solves) getDotWithIndex(move.pass.to)->handleActionConnectDot();
    }
    if (stroke_->isSolved()) handleFinishedLevel();
}

void GameScene_Tracel::releaseFinger() {
    drawingFinger_.reset();
    hideRubberBand();
}

void GameScene_Tracel::handleBackTurnGame() {
    if (stroke_->isSolved() || !stroke_->undo()) return;
    SoundGame_Tracel::playSoundClickButton();
    showStroke(*stroke_);
    hideRubberBand();
    // Undo may take back the start as well. Without a head there is nothing for a finger still
    // down to draw from.
    if (!stroke_->head()) releaseFinger();
}

void GameScene_Tracel::handleReplayGame() {
    if (stroke_->isSolved() || isReplaying_) return;
    SoundGame_Tracel::playSoundClickButton();
    isReplaying_ = true;
    // The reset falls at the end of the fade-out, when the board is dark, so the lines vanish and
    // the colours change unseen. Further taps are ignored until then.
    scheduleOnce(&GameScene_Tracel::callbackResetGame, kReplayFade);
    fadeBoardOutAndIn(kReplayFade);
}

void GameScene_Tracel::callbackResetGame() {
    isReplaying_ = false;
    resetGame(true);
}

void GameScene_Tracel::resetGame(bool newTheme) {
    // Drawing goes on during a replay's fade-out, so the figure may be solved before the reset is
    // due; the finished stroke is then kept.
    if (stroke_->isSolved()) return;
    releaseFinger();
    stroke_.emplace(figure());
    showStroke(*stroke_);
    if (newTheme) pickTheme();
}

// Each tap spends one hint on one step. The stroke is cleared but keeps its theme, and
// nextHintStep_ is not set back by a replay, so a step already paid for is not charged again.
void GameScene_Tracel::handleTutorialLevel() {
    const bool hasMoreToShow = nextHintStep_ < figure().hintSteps.size();
    if (stroke_->isSolved() || isShowingHint_ || !hasMoreToShow || hintCount_ <= 0) return;
    SoundGame_Tracel::playSoundClickButton();
    resetGame(false);
    showHintStep(figure().hintSteps[nextHintStep_++]);
    Manager::saveHintCount(--hintCount_);
    setTextCountHintsGame(0);
}

// Numbering runs on from one step to the next. If the first step is dots 4 and 7 followed by an
// empty slot, dot 4 shows 1 after 0.5 s and dot 7 shows 2 after 1 s; the step ends at 1 s, and the
// next one starts from 3. A dot that passes twice gets both numbers.
void GameScene_Tracel::showHintStep(const HintStep& step) {
    isShowingHint_ = true;
    int slot = 0;
    int given = 0;
    for (const int number : step) {
        ++slot;
        if (number <= kNoDot) continue;
        ++given;
        if (DotGame_Tracel* dot = getDotWithIndex(number)) {
            dot->addIndexDotTutorial(hintNumbersGiven_ + slot,
                                     kSecondsPerHintNumber * static_cast<float>(slot));
        }
    }
    hintNumbersGiven_ += given;
    scheduleOnce(&GameScene_Tracel::callbackFinishedTutorial,
                 kSecondsPerHintNumber * static_cast<float>(given));
}

void GameScene_Tracel::handlePauseGame() {
    if (stroke_->isSolved()) return;
    SoundGame_Tracel::playSoundClickButton();
    showPopup(TYPE_POPUP_PAUSE);
}

void GameScene_Tracel::handleFinishedLevel() {
    releaseFinger();
    showSolved();
    // Recorded before any change of scene, because the level select reads the solved counts when
    // it is built.
    Manager::recordCurrentStageSolved();
    if (Manager::isLastStageOfPack()) {
        // No popup follows a pack's last stage; the delay lets the finish pulse be seen before the
        // pack list replaces the board.
        scheduleOnce(&GameScene_Tracel::backLevelSceneUnlockLevelPack, kPackEndDelay);
    } else {
        showPopup(TYPE_POPUP_FINISHED_GAME);
    }
    SoundGame_Tracel::playSoundWinGame();
}

void GameScene_Tracel::backLevelSceneUnlockLevelPack() {
    goToPackList();
}

void GameScene_Tracel::handleIapFromNative(const Value& answer) {
    const std::string event = answer[message::kVideoAnswerKey].asString();
    if (event == message::kVideoWatched) {
        // The hint is granted whatever the state of play, but the label is updated only while a
        // game is on. Events other than these two are ignored.
        const int count = Manager::grantHint();
        if (Manager::mIsPlayingGame) setTextCountHintsGame(count);
    } else if (event == message::kVideoReady) {
        showPopup(TYPE_POPUP_WATCHED_REWARD_VIDEO);
        CallBackNativeAd_Tracel::getInstance()->handleWatchVideoReward();
    }
}

}  // namespace tarvel::tracel
