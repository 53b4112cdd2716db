/*
 * Builds the game's popups and carries out what their buttons ask for. createPopup picks one init
 * method, which lays out the panel through the shared addMenu, addQuestion or addNotice, or by
 * itself, and ends with springOpen. Button presses come back through calling to a member function,
 * which closes the popup, moves to another screen or passes the request to the native side.
 * Results that must outlast the popup go into ManagerGame_Tracel's statics or the settings.
 */
#include "tracel/popups/PopupLayer_Tracel.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/hub/SharedKeys.h"
#include "shell/ui/SoundSwitch.h"
#include "tracel/ManagerGame_Tracel.h"
#include "tracel/Navigation.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"

namespace tarvel::tracel {
namespace {

using Self = PopupLayer_Tracel;

constexpr int kSoundButtonTag = 15;
constexpr int kPraiseCount = 6;
constexpr float kWinDelay = 1;  // seconds in which the finished figure is left to be seen
constexpr float kTallBoard = 1.15f;
constexpr float kQuestionSize = 38;

}  // namespace

PopupLayer_Tracel* PopupLayer_Tracel::createPopup(ccTypePopup type) {
    auto* popup = make<PopupLayer_Tracel>();
    switch (type) {
        case TYPE_POPUP_PAUSE: popup->initPauseGame(); break;
        // The popup is returned before its content exists. It already has its tag, so once added
        // to a screen it counts for isShowingOn during the delay, and the win art is built only
        // when the delay ends.
        case TYPE_POPUP_FINISHED_GAME: popup->scheduleOnce(&Self::initFinishedGame, kWinDelay); break;
        case TYPE_POPUP_EXIT: popup->initExitGame(); break;
        case TYPE_POPUP_ERROR_INTERNET: popup->initErrorInternet(); break;
        case TYPE_POPUP_RATE_GAME: popup->initRate5StarGame(); break;
        case TYPE_POPUP_WATCH_VIDEO_AWARD: popup->initWatchVideoAward(); break;
        case TYPE_POPUP_DAILY_BONUS: popup->initDailyBonus(); break;
        case TYPE_POPUP_WATCHED_REWARD_VIDEO: popup->initHavedWatchRewardVideo(); break;
        case TYPE_POPUP_UPDATE: popup->initUpdateGame(); break;
    }
    return popup;
}

void PopupLayer_Tracel::initPauseGame() {
    addFrame();
    addBoard(kTallBoard);
    addMenu("button_resume.png", &Self::callbackReturnGame);
    springOpen(0.5f, kArtScale);
}

void PopupLayer_Tracel::initFinishedGame() {
    addFrame();
    addBoard(1.5f, 75);

    // The star starts at scale 0, so it is unseen for 0.4 seconds. It then jumps to five times its
    // size within 0.01 seconds and bounces down to normal, ending at about 1.36 seconds.
    addPicture(*panel(), "star_win_level.png", {0, 460}, kBoardZ + 1, 0)
        ->run(sequence(delay(0.4f), scaleTo(0.01f, 5), bounceOut(scaleTo(0.95f, 1))));
    // The picture names count from 1, hence the added 1. kPraiseCount has to match the number of
    // text_winLevel pictures, or some would never be picked or a missing one could be asked for.
    const std::string praise = fmt::format("text_winLevel_{}.png", sharedRandom().below(kPraiseCount) + 1);
    // Starts 0.3 seconds after the star and ends at about 1.6 seconds, so the praise is the last
    // to settle.
    addPicture(*panel(), praise, {0, 370}, kBoardZ + 2, 0)
        ->run(sequence(delay(0.7f), bounceOut(scaleTo(0.9f, 1))));

    addMenu("button_continue.png", &Self::callbackNextLevel);
    springOpen(0.4f, kArtScale);
}

void PopupLayer_Tracel::initExitGame() {
    // addQuestion creates the frame and board, so the message can only be added after it. The same
    // holds for the other question popups.
    addQuestion("Exit Game", {"Resume Game", 68, &Self::callbackReturnGame},
                {"Exit Game", 55, &Self::confirmExitGame});
    addMessage("Do you want to exit game?", 100, kQuestionSize);
    springOpen(0.5f, 1);
}

void PopupLayer_Tracel::initErrorInternet() {
    addNotice("Error", "Please check Internet Connection", 35, &Self::callbackReturnGame);
    springOpen(0.5f, kArtScale);
}

void PopupLayer_Tracel::initRate5StarGame() {
    addQuestion("Rate us", {"Rate 5 Stars", 68, &Self::callbackRateGameFromPopup},
                {"Cancel", 60, &Self::callbackReturnGame});
    addMessage("Do you like playing Tracel?", 100, kQuestionSize);
    springOpen(0.5f, kArtScale);
}

void PopupLayer_Tracel::initWatchVideoAward() {
    addQuestion("Lucky Chance", {"Watch", 72, &Self::callbackWatchVideoAward},
                {"Cancel", 60, &Self::callbackReturnGame});
    addMessage("Do you want to watch video", 110, kQuestionSize);
    addMessage("ads to get a hint?", 50, kQuestionSize);
    springOpen(0.5f, kArtScale);
}

void PopupLayer_Tracel::initDailyBonus() {
    // The hint is granted while the popup is being built, not when OK is pressed, which merely
    // closes it. Creating this popup is therefore what pays the bonus, and creating it twice pays
    // twice.
    ManagerGame_Tracel::grantHint();
    addNotice("Daily Bonus", "+1 Hint", 42, &Self::callbackReturnGame);
    springOpen(0.5f, kArtScale);
}

void PopupLayer_Tracel::initHavedWatchRewardVideo() {
    // OK does more than close here: its handler records the watched video and starts the stage
    // again.
    addNotice("Reward Video", "Thanks you for watching !", 35, &Self::handleHavedWatchRewardVideo);
    springOpen(1, kArtScale);
}

void PopupLayer_Tracel::initUpdateGame() {
    addFrame();
    addPicture(*panel(), "bg_load.png", {}, kBoardZ)->setScale(0.9f, 0.75f);
    addText(*panel(), "Update New Version Game ?",
            {.position = {2, 50}, .size = 26, .globalZ = 70, .color = kBlack, .font = kButtonFont});
    addButton("button_update.png", {0, -30}, 1, 0.95f, &Self::callBackMoreGame);
    springOpen(0.5f, 1);
}

// The pause and win popups share this menu and differ only in the first button, which either
// resumes or goes on to the next stage.
void PopupLayer_Tracel::addMenu(const char* firstFrame, Handler firstAction) {
    addButton(firstFrame, {0, 195}, 1, 1.05f, firstAction);
    addButton("button_stage_select.png", {0, 60}, 1, 1.05f, &Self::callbackSelectLevel);
    addButton("button_home.png", {0, -75}, 1, 1.05f, &Self::callBackMenuGame);

    addPicture(*panel(), "menu_flourish.png", {0, -210}, kBoardZ + 1);
    addButton("button_high_score.png", {0, -210}, 0.6f, 0.65f, &Self::callbackTopScore);
    auto* sound = MButton_Tracel::addTo(
        panel(), {"button_sound_on.png", {-150, -210}, priority(), 0.6f, 0.65f, "button_sound_off.png"},
        calling(&Self::callbackSoundGame));
    // No field keeps this button; callbackSoundGame finds it again on the panel by this tag, so
    // the tag must stay unique there.
    sound->setTag(kSoundButtonTag);
    SoundSwitch::attach(*sound);
}

void PopupLayer_Tracel::addQuestion(const char* title, const Choice& upper, const Choice& lower) {
    addFrame();
    addBoard(kTallBoard);
    addTitle(title, 220);
    addTextButton({upper.caption, upper.size, -80, kUpperButtonTint}, calling(upper.action));
    // No tint is given, so the lower button takes TextButton's default, kLowerButtonTint.
    addTextButton({lower.caption, lower.size, -210}, calling(lower.action));
}

void PopupLayer_Tracel::addNotice(const char* title, const char* message, float size, Handler onOk) {
    addFrame();
    addBoard();
    addTitle(title, 160);
    addMessage(message, 40, size);
    addTextButton({"OK", 70, -150}, calling(onOk));
}

void PopupLayer_Tracel::addButton(const char* frame, Vec2 position, float scale, float pressedScale,
                                  Handler action) {
    MButton_Tracel::addTo(panel(), {frame, position, priority(), scale, pressedScale}, calling(action));
}

PushButton::Callback PopupLayer_Tracel::calling(Handler action) {
    // The callback keeps a bare pointer to this popup and must not be run after the popup is gone.
    // The buttons that hold it sit on the popup's own panel.
    return [this, action] { (this->*action)(); };
}

void PopupLayer_Tracel::callbackReturnGame() {
    SoundGame_Tracel::playSoundClickButton();
    close();
}

void PopupLayer_Tracel::callbackSelectLevel() {
    SoundGame_Tracel::playSoundClickButton();
    goToStageGrid();
}

void PopupLayer_Tracel::callBackMenuGame() {
    SoundGame_Tracel::playSoundClickButton();
    goToPackList();
}

void PopupLayer_Tracel::callbackNextLevel() {
    SoundGame_Tracel::playSoundClickButton();
    hideShowLayer();
    // goToStage is not told which stage to play, so the shared stage number has to move on before
    // the call; the other way round could start the solved stage again.
    ++ManagerGame_Tracel::mStageCurrentPlay;
    goToStage();
}

void PopupLayer_Tracel::callbackTopScore() {
    SoundGame_Tracel::playSoundClickButton();
    CallBackNativeAd_Tracel::getInstance()->topScore();
}

void PopupLayer_Tracel::callbackSoundGame() {
    SoundSwitch::toggle(*panel()->childWithTag<PushButton>(kSoundButtonTag));
}

void PopupLayer_Tracel::callbackWatchVideoAward() {
    SoundGame_Tracel::playSoundClickButton();
    // Only passes the request to the native side. No hint is granted here, whatever becomes of the
    // video.
    CallBackNativeAd_Tracel::getInstance()->canShowRewardVideo();
    hideShowLayer();
}

void PopupLayer_Tracel::handleHavedWatchRewardVideo() {
    // The flag is set before the move to the stage starts, so that it is already there for
    // whatever reads it on the way.
    ManagerGame_Tracel::mIsWatchRewardVideo = true;
    hideShowLayer();
    goToStage(0.25f);
}

void PopupLayer_Tracel::callbackRateGameFromPopup() {
    // The mark is stored as soon as the button is pressed, whether or not the player goes on to
    // rate. The click sound comes from callbackRateGame, so it is not played here as well.
    settings().storeInt(kRatedInTracelKey, kRatedInTracel);
    callbackRateGame();
    close();
}

void PopupLayer_Tracel::callbackRateGame() {
    SoundGame_Tracel::playSoundClickButton();
    CallBackNativeAd_Tracel::getInstance()->rateGame();
}

void PopupLayer_Tracel::confirmExitGame() {
    SoundGame_Tracel::playSoundClickButton();
    CallBackNativeAd_Tracel::getInstance()->exitGame();
}

void PopupLayer_Tracel::callBackMoreGame() {
    CallBackNativeAd_Tracel::getInstance()->moreGame();
}

}  // namespace tarvel::tracel
