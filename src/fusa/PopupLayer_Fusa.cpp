/*
 * Builds the contents of each popup and ties its buttons to what they do. createPopup picks one
 * init method by type, and that method opens a panel and fills it through addButton, addQuestion,
 * addYesOrNo and addScores. These helpers put their nodes on panel(), so a panel has to be there
 * before the first of them is called. A button then closes the popup, puts a further panel on it,
 * calls the native bridge, or ends in a change of scene.
 */
#include "fusa/PopupLayer_Fusa.h"

#include <utility>

#include "engine/scene/Label.h"
#include "fusa/AssetNames.h"
#include "fusa/GameScene_Fusa.h"
#include "fusa/Progress.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/hub/MenuSceneTotal.h"
#include "shell/play/Scores.h"
#include "shell/ui/SoundSwitch.h"

namespace tarvel::fusa {
namespace {

constexpr int kSoundSwitchTag = 15;

// Progress is left alone here, so the saved game is still there when the new scene is created.
// That is the whole difference from confirmResetGame, which forgets it first.
void confirmLoadGame() {
    fadeToScene(GameScene_Fusa::createScene());
}

void confirmResetGame() {
    // This comes before createScene: the score has to be read from the scene being left, and the
    // next one must not find the old game still saved.
    Progress::endGame(GameScene_Fusa::getInstance()->getScoreGame());
    fadeToScene(GameScene_Fusa::createScene());
    CallBackNativeAd_Fusa::getInstance()->showAdFullScreen();
}

void confirmExitGame() {
    CallBackNativeAd_Fusa::getInstance()->exitGame();
}

void callBackMoreGame() {
    CallBackNativeAd_Fusa::getInstance()->moreGame();
}

// Does not call Progress::endGame, so this step by itself neither submits the score nor forgets
// the saved game.
void callBackMenuGame() {
    GameScene_Fusa::clearInstance();
    MenuSceneTotal::returnFromGame(MenuSceneTotal::Advertisement::FullScreen);
}

void callBackSoundGame(PushButton* button) {
    SoundSwitch::toggle(*button);
}

}  // namespace

PopupLayer_Fusa* PopupLayer_Fusa::createPopup(ccTypePopup type) {
    auto* popup = make<PopupLayer_Fusa>();
    popup->setLocalZ(2000);
    switch (type) {
        case TYPE_POPUP_PAUSE: popup->initPauseGame(); break;
        case TYPE_POPUP_GAME_OVER: popup->initGameOver(); break;
        case TYPE_POPUP_LOAD_GAME: popup->initLoadGame(); break;
        case TYPE_POPUP_EXIT: popup->initExitGame(); break;
        case TYPE_POPUP_UPDATE: popup->initUpdateGame(); break;
    }
    return popup;
}

void PopupLayer_Fusa::callbackRateGame() {
    CallBackNativeAd_Fusa::getInstance()->rateGame();
}

void PopupLayer_Fusa::callbackTopScore() {
    CallBackNativeAd_Fusa::getInstance()->topScore();
}

void PopupLayer_Fusa::callbackResetGame() {
    // initResetGame opens no panel of its own, unlike the other init methods, so one is added for
    // it here.
    addPanel();
    initResetGame();
}

void PopupLayer_Fusa::initPauseGame() {
    openPanel();
    addButton("button_continue.png", {0, 135}, [this] { callbackReturnGame(); });
    addButton("button_newgame.png", {0, 45}, [this] { callbackResetGame(); });
    addButton("button_top_score.png", {0, -45}, callbackTopScore);
    addButton("button_menu.png", {-90, -135}, callBackMenuGame);
    PushButton* sound =
        addButton("button_sound_on_pause.png", {90, -135}, callBackSoundGame, "button_sound_off_pause.png");
    sound->setTag(kSoundSwitchTag);
    SoundSwitch::attach(*sound);
}

void PopupLayer_Fusa::initResetGame() {
    addQuestion("Do you want to reset game ?", {1, 50});
    addYesOrNo(confirmResetGame);
}

void PopupLayer_Fusa::initGameOver() {
    addDimLayer();
    // Added before there is a panel, so this button stands apart from the panel's own.
    addViewButton("view_game.png", {394, 753});
    addPanel();
    springOpen(0.75f);
    panel()->addChildAt(Sprite::fromFrame("title_game_over.png"), {0, 220});
    panel()->addChildAt(Sprite::fromFrame("bg_Popup.png"), {0, -20})->setScaleY(1.05f);
    addScores(GameScene_Fusa::getHeightScoreGame(), GameScene_Fusa::getInstance()->getScoreGame());
    // Goes straight to confirmResetGame. The pause popup asks first, because there a game that
    // could still go on would be lost.
    addButton("button_newgame.png", {0, 20}, confirmResetGame);
    addButton("button_top_score.png", {0, -70}, callbackTopScore);
    addButton("button_menugame.png", {0, -160}, callBackMenuGame);
}

void PopupLayer_Fusa::initLoadGame() {
    openPanel();
    addQuestion("Do you want to continue game ?", {2, 52}, {1, 0.83f});
    addButton("button_resume.png", {100, -35}, confirmLoadGame);
    addButton("button_newgame.png", {-97, -35}, confirmResetGame);
}

void PopupLayer_Fusa::initExitGame() {
    openPanel();
    addQuestion("Do you want to exit game ?", {2, 50});
    addYesOrNo(confirmExitGame);
}

void PopupLayer_Fusa::initUpdateGame() {
    openPanel();
    addQuestion("Update New Version Game ?", {2, 50});
    addButton("button_update.png", {0, -30}, callBackMoreGame);
}

PushButton* PopupLayer_Fusa::addButton(std::string frame, Vec2 position, PushButton::Callback callback,
                                       std::string pressedFrame) {
    return MButton_Fusa::addTo(panel(),
                               {.frame = std::move(frame),
                                .position = position,
                                .priority = priority(),
                                .pressedFrame = std::move(pressedFrame)},
                               std::move(callback));
}

void PopupLayer_Fusa::addQuestion(std::string text, Vec2 position, Vec2 plateScale) {
    // The plate goes in before the label, so that the text is drawn over it. The two are siblings,
    // which keeps the plate's uneven scale from distorting the letters.
    panel()->addChild(Sprite::fromFrame("bg_load.png"))->setScale(plateScale.x, plateScale.y);
    panel()->addChildAt(Label::create(std::move(text), kFont, 26), position);
}

// "No" closes the popup. "Yes" runs only the given callback, so whatever should happen to the
// popup then is up to that callback.
void PopupLayer_Fusa::addYesOrNo(PushButton::Callback yes) {
    addButton("button_no.png", {88, -30}, [this] { callbackReturnGame(); });
    addButton("button_yes.png", {-88, -30}, std::move(yes));
}

void PopupLayer_Fusa::addScores(int best, int score) {
    constexpr float kRoom = 88;
    // Captions and numbers share x = 46. A caption has anchor 1 and ends there, a number has
    // anchor 0 and starts there, so the number grows to the right without moving its caption. The
    // room of 88 reaches from 46 to 134.
    const auto addText = [this](std::string text, float y, float anchorX) -> Label& {
        Label* label = panel()->addChildAt(Label::create(std::move(text), kFont, 28), {46, y});
        label->setAnchor({anchorX, 0.5f});
        return *label;
    };
    addText("High-Score : ", 145, 1);
    addText("Your-Score  : ", 100, 1);
    showScore(addText({}, 145, 0), best, kRoom);
    showScore(addText({}, 100, 0), score, kRoom);
}

}  // namespace tarvel::fusa
