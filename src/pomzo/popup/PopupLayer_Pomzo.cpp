/*
 * Starts each kind of popup and carries out what its buttons ask for. Pause, exit and update build
 * their panels at once, while the ends of a game put theirs on a timer and may ask for an
 * advertisement first. Buttons that leave the game look up the current mode and go through
 * leavePlayScene(), and do nothing when there is no mode.
 */
#include "pomzo/popup/PopupLayer_Pomzo.h"

#include "engine/app/Services.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/SoundGame_Pomzo.h"
#include "pomzo/menu/MenuScene_Pomzo.h"
#include "pomzo/menu/Modes.h"
#include "pomzo/play/PlayScene.h"
#include "pomzo/rules/Advertisements.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/ui/SoundSwitch.h"

namespace tarvel::pomzo {

namespace {

constexpr float kWinDelay = 0.75f;
constexpr float kLossDelay = 0.5f;
// Shorter than both panel delays, so a delayed advertisement is asked for before the panel
// appears.
constexpr float kAdDelay = 0.25f;
constexpr float kFadeSeconds = 0.75f;

// Changes the shared count of wins, so it must be called once for each win.
bool winBringsAd() {
    return countWinForAd(ManagerGame_Pomzo::countFinishedLevelPlay, sharedRandom());
}

void leavePlayScene(const Mode& mode, Scene* (*nextScene)()) {
    // The old play scene is cleared before the next is built, because a replay builds the same
    // kind of scene again.
    mode.clearPlayScene();
    director().replaceScene(nextScene(), kFadeSeconds);
}

}  // namespace

PopupLayer_Pomzo* PopupLayer_Pomzo::createPopup(ccTypePopup kind) {
    auto* popup = make<PopupLayer_Pomzo>(kind);
    // The popup has no parent yet at this point. Panels that need playScene() are therefore built
    // from a timer, after the caller has added the popup.
    popup->initEntity();
    return popup;
}

void PopupLayer_Pomzo::initEntity() {
    switch (mTypePopup) {
        case TYPE_POPUP_PAUSE: initPauseGame(); break;
        case TYPE_POPUP_EXIT: initExitGame(); break;
        case TYPE_POPUP_UPDATE: initUpdateGame(); break;
        case TYPE_POPUP_WIN_CLASSIC:
            scheduleOnce(&PopupLayer_Pomzo::initWinGamePuzzle, kWinDelay);
            if (winBringsAd()) showAdFullScreen();
            break;
        case TYPE_POPUP_WIN_ACTION_PUZZLE:
            scheduleOnce(&PopupLayer_Pomzo::initWinGamePuzzle, kWinDelay);
            if (winBringsAd()) scheduleOnce(&PopupLayer_Pomzo::showAdFullScreen, kAdDelay);
            break;
        case TYPE_POPUP_GAME_OVER_CLASSIC:
        case TYPE_POPUP_GAME_OVER_ACTION_PUZZLE:
            scheduleOnce(&PopupLayer_Pomzo::initGameOverPuzzle, kLossDelay);
            scheduleOnce(&PopupLayer_Pomzo::showAdFullScreen, kAdDelay);
            break;
        case TYPE_POPUP_GAME_OVER_ARCADE:
            scheduleOnce(&PopupLayer_Pomzo::initGameOverArcade, kLossDelay);
            break;
    }
}

PlayScene* PopupLayer_Pomzo::playScene() const {
    // The cast gives null for a parent that is not a play scene, and also when there is no parent.
    return dynamic_cast<PlayScene*>(parent());
}

void PopupLayer_Pomzo::onTouchBegan(const Touch& touch) {
    if (mNodeMoreGame &&
        Rect::at({}, mNodeMoreGame->contentSize()).contains(mNodeMoreGame->toLocal(touch.position))) {
        callBackMoreGame();
    }
}

void PopupLayer_Pomzo::callbackReturnResumeGame() {
    close();
    if (PlayScene* scene = playScene()) scene->handleResumeGame();
}

void PopupLayer_Pomzo::callbackSoundGame() {
    SoundGame_Pomzo::playSoundClick();
    callBackSoundGame();
}

void PopupLayer_Pomzo::callBackSoundGame() {
    // Needs the switch that addSoundSwitch() creates, which is on the pause panel alone.
    SoundSwitch::toggle(*soundSwitch_);
}

void PopupLayer_Pomzo::callbackRateGame() {
    CallBackNativeAd_Pomzo::getInstance()->rateGame();
}

void PopupLayer_Pomzo::callbackTopScore() {
    CallBackNativeAd_Pomzo::getInstance()->topScore();
}

void PopupLayer_Pomzo::confirmExitGame() {
    CallBackNativeAd_Pomzo::getInstance()->exitGame();
}

void PopupLayer_Pomzo::callBackMoreGame() {
    CallBackNativeAd_Pomzo::getInstance()->moreGame();
}

void PopupLayer_Pomzo::showAdFullScreen() {
    CallBackNativeAd_Pomzo::getInstance()->showAdFullScreen();
}

void PopupLayer_Pomzo::confirmResetGame() {
    if (const Mode* mode = currentMode()) leavePlayScene(*mode, mode->playScene);
}

void PopupLayer_Pomzo::confirmResetGameFromPauseGame() {
    showAdFullScreen();
    // An advertisement has just been asked for, so the pacing starts afresh: with a count of 2 the
    // next win could have brought one, but now it counts as the first and brings none.
    ManagerGame_Pomzo::countFinishedLevelPlay = 0;
    confirmResetGame();
}

void PopupLayer_Pomzo::callBackMenuGame() {
    if (const Mode* mode = currentMode()) leavePlayScene(*mode, MenuScene_Pomzo::scene);
}

void PopupLayer_Pomzo::callBackSceneLevel() {
    const Mode* mode = currentMode();
    // A mode without a level select leaves the popup as it is.
    if (mode && mode->levelSelect) leavePlayScene(*mode, mode->levelSelect);
}

void PopupLayer_Pomzo::callBackNextLevel() {
    const Mode* mode = currentMode();
    if (!mode || !mode->hasNextLevel()) return;
    // The level is raised before the scene is built, so the new scene can start from it.
    ++*mode->level;
    leavePlayScene(*mode, mode->playScene);
}

}  // namespace tarvel::pomzo
