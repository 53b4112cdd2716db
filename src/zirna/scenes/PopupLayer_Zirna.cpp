/*
 * Builds the popups from shared pieces and carries out what their buttons ask. `createPopup` picks
 * the layout, the helpers place parts on the panel, and a button calls a member function of the
 * popup. The handlers hold no game of their own: those that act on one look up the running mode,
 * and without it they skip the score and the scene. What happens to a game therefore depends on
 * the mode flags at the time of the tap.
 */
#include "zirna/scenes/PopupLayer_Zirna.h"

#include <fmt/core.h>

#include "engine/app/Services.h"
#include "engine/scene/Label.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/hub/MenuSceneTotal.h"
#include "shell/play/Scores.h"
#include "shell/ui/SoundSwitch.h"
#include "zirna/Progress.h"
#include "zirna/Style.h"
#include "zirna/scenes/Modes.h"

namespace tarvel::zirna {
namespace {

constexpr int kSoundOnTag = 15;
constexpr int kSoundOffTag = 19;

/// From where a score starts to the rim of its well.
constexpr float kScoreRoomOnPanel = 130;

}  // namespace

PopupLayer_Zirna* PopupLayer_Zirna::createPopup(ccTypePopup kind, bool hidesBoard) {
    auto* popup = make<PopupLayer_Zirna>();
    // Brought along by the popup, since the screens add it without giving a z.
    popup->setLocalZ(z::kPopup);
    switch (kind) {
        case TYPE_POPUP_PAUSE: popup->initPauseGame(); break;
        case TYPE_POPUP_GAME_OVER: popup->initGameOver(hidesBoard); break;
        case TYPE_POPUP_LOAD_GAME: popup->initLoadGame(); break;
        case TYPE_POPUP_EXIT: popup->initExitGame(); break;
        case TYPE_POPUP_UPDATE: popup->initUpdateGame(); break;
    }
    return popup;
}

void PopupLayer_Zirna::initPauseGame() {
    openPanel();
    panel()->addChildAt(Sprite::fromFile("Zirna/bg_pause.png"), {0, -8})->setScaleY(0.93f);
    panel()->addChildAt(Sprite::fromFrame("text_sound.png"), {-130, 135})->setScale(1.35f);
    soundOnButton_ = addSoundButton("on", {-13, 135}, kSoundOnTag, &PopupLayer_Zirna::callBackButtonOn);
    soundOffButton_ = addSoundButton("off", {107, 135}, kSoundOffTag, &PopupLayer_Zirna::callBackButtonOff);
    // Writes the present setting back unchanged. The call is there to light the right button, so
    // both must exist by now.
    setSound(SoundSwitch::isOn());
    addButton("button_resume.png", {0, 45}, &PopupLayer_Zirna::callbackReturnGame);
    addButton("button_reset.png", {0, -45}, &PopupLayer_Zirna::callbackResetGame);
    addScoreAndHomeButtons(-135);
}

// Reached from the pause popup's reset button, not through `createPopup`. Its No button shares a
// handler with Resume, so it leads back to the game and not to the pause panel.
void PopupLayer_Zirna::initResetGame() {
    addPanel();
    addQuestion("text_reset_game.png", 1.08f);
    addButton("button_no.png", {88, -68}, &PopupLayer_Zirna::callbackReturnGame, 0.9f, 0.88f);
    addButton("button_yes.png", {-88, -68}, &PopupLayer_Zirna::confirmResetGame, 0.9f, 0.88f);
}

void PopupLayer_Zirna::initGameOver(bool hidesBoard) {
    addDimLayer();
    if (!hidesBoard) addViewButton("view_game.png", {400, 758});
    addPanel();
    springOpen(0.75f);
    panel()->addChildAt(Sprite::fromFrame("title_game_over.png"), {0, 220}, 2);
    panel()->addChildAt(Sprite::fromFile("Zirna/bg_gameover.png"), {0, -20});

    // With no running mode both scores read 0. Otherwise `handleGameOver` has submitted the score
    // before this popup opens, so the best is read after that.
    const std::optional<Mode> mode = runningMode();
    addCaption("High-Score : ", {42, 122});
    addCaption("Your-Score : ", {41.7f, 77});
    addScore(mode ? Progress(*mode).best() : 0, {42, 122});
    addScore(mode ? currentScore(*mode) : 0, {42, 77});
    addButton("button_replay.png", {0, -15}, &PopupLayer_Zirna::confirmResetGame);
    addScoreAndHomeButtons(-125);
}

void PopupLayer_Zirna::initLoadGame() {
    openPanel();
    addQuestion("text_load_game.png", 1.07f, 1);
    addButton("button_resume.png", {95, -72}, &PopupLayer_Zirna::confirmLoadGame, 0.75f, 0.73f);
    addButton("button_reset.png", {-95, -72}, &PopupLayer_Zirna::confirmResetGame, 0.75f, 0.73f);
}

void PopupLayer_Zirna::initExitGame() {
    openPanel();
    addQuestion("text_exit_game.png", 1.12f);
    addButton("button_quit_popup.png", {-88, -71}, &PopupLayer_Zirna::confirmExitGame, 0.9f, 0.88f);
    addButton("button_cancel_popup.png", {88, -71}, &PopupLayer_Zirna::callbackReturnGame, 0.9f, 0.88f);
}

void PopupLayer_Zirna::initUpdateGame() {
    openPanel();
    addQuestion("text_update_game.png", 1.12f);
    addButton("button_update.png", {0, -72}, &PopupLayer_Zirna::callBackMoreGame);
}

void PopupLayer_Zirna::addQuestion(const char* frame, float textScale, float widthScale) {
    panel()->addChildAt(Sprite::fromFile("Zirna/bg_confirm.png"), {0, -33})->setScale(widthScale, 0.75f);
    panel()->addChildAt(Sprite::fromFrame(frame), {2, 30})->setScale(textScale);
}

// The right end is anchored at `end`, and `addScore` anchors the left end at its `start`. Giving
// both an x of 42 makes caption and number meet there, however long either is.
void PopupLayer_Zirna::addCaption(const char* text, Vec2 end) {
    panel()->addChildAt(Label::create(text, kFont, 30, Align::Right), end)->setAnchor({1, 0.5f});
}

void PopupLayer_Zirna::addScore(int score, Vec2 start) {
    auto* label = panel()->addChildAt(Label::create("0", kFont, 30, Align::Left), start);
    label->setAnchor({0, 0.5f});
    showScore(*label, score, kScoreRoomOnPanel);
}

void PopupLayer_Zirna::addButton(const char* frame, Vec2 position, Handler handler, float scale,
                                 float pressedScale) {
    MButton_Zirna::addTo(panel(), {frame, position, priority(), scale, pressedScale},
                         [this, handler] { (this->*handler)(); });
}

void PopupLayer_Zirna::addScoreAndHomeButtons(float y) {
    addButton("button_game_hscore.png", {60, y}, &PopupLayer_Zirna::callbackTopScore);
    addButton("button_game_home.png", {-60, y}, &PopupLayer_Zirna::callBackMenuGame);
}

PushButton* PopupLayer_Zirna::addSoundButton(std::string_view name, Vec2 position, int tag, Handler handler) {
    // The name "on" gives button_on_dark.png at rest and button_on_light.png when pressed.
    const ButtonLayout layout{.frame = fmt::format("button_{}_dark.png", name),
                              .position = position,
                              .priority = priority(),
                              .pressedScale = 0.98f,
                              .pressedFrame = fmt::format("button_{}_light.png", name)};
    auto* button = MButton_Zirna::addTo(panel(), layout, [this, handler] { (this->*handler)(); });
    button->enableToggleButton();
    button->setScale(0.85f);
    button->setTag(tag);
    return button;
}

// Keeps one of the two buttons in its second state: for true, On gets state 2 and Off goes back to
// state 1.
void PopupLayer_Zirna::setSound(bool on) {
    SoundSwitch::set(on);
    (on ? soundOnButton_ : soundOffButton_)->setState2();
    (on ? soundOffButton_ : soundOnButton_)->setState1();
}

void PopupLayer_Zirna::callBackButtonOn() {
    // A tap while the sound is on does nothing, not even a click.
    if (SoundSwitch::isOn()) return;
    setSound(true);
    // Played after the switch, when the sound is already on.
    audio().playEffect(sound::kButton);
}

void PopupLayer_Zirna::callBackButtonOff() {
    setSound(false);
}

// The order matters. The score is read while the old scene still exists, because `createPlayScene`
// clears it. The kept game is forgotten before that call, because the new scene would resume it.
void PopupLayer_Zirna::confirmResetGame() {
    if (const std::optional<Mode> mode = runningMode()) {
        const Progress progress(*mode);
        progress.submitScore(currentScore(*mode));
        progress.forgetGame();
        changeScene(createPlayScene(*mode));
    }
    CallBackNativeAd_Zirna::getInstance()->showAdFullScreen();
}

// Nothing is forgotten here, so the new scene picks up the kept game if there is one.
void PopupLayer_Zirna::confirmLoadGame() {
    if (const std::optional<Mode> mode = runningMode()) changeScene(createPlayScene(*mode));
}

void PopupLayer_Zirna::confirmExitGame() {
    CallBackNativeAd_Zirna::getInstance()->exitGame();
}

void PopupLayer_Zirna::callbackTopScore() {
    CallBackNativeAd_Zirna::getInstance()->topScore();
}

// The score is read before the scene is cleared. The kept game is left alone, so a classic game
// that has not ended can be resumed from its last save.
void PopupLayer_Zirna::callBackMenuGame() {
    if (const std::optional<Mode> mode = runningMode()) {
        Progress(*mode).submitScore(currentScore(*mode));
        clearPlayScene(*mode);
    }
    MenuSceneTotal::returnFromGame(MenuSceneTotal::Advertisement::FullScreen);
}

void PopupLayer_Zirna::callBackMoreGame() {
    CallBackNativeAd_Zirna::getInstance()->moreGame();
}

}  // namespace tarvel::zirna
