/*
 * Builds the overlay for a given kind and carries out what its buttons ask. createPopup picks one
 * init method, which lays out a veil or background, pictures and, where there are buttons, a panel
 * to hold them. The handlers then close the popup, move to another screen through the Navigation
 * functions, or pass the request to the native bridge. Where a handler leaves a game in play, the
 * score is offered and the saved game dealt with before the screen changes, because the next
 * screen depends on both.
 */
#include "dubbla/PopupLayer_Dubbla.h"

#include "dubbla/GameScene_Dubbla.h"
#include "dubbla/ManagerGame_Dubbla.h"
#include "dubbla/Navigation.h"
#include "dubbla/Progress.h"
#include "dubbla/view/Widgets.h"
#include "engine/actions/Actions.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/ui/SoundSwitch.h"

namespace tarvel::dubbla {
namespace {

constexpr int kPopupZ = 2000;
constexpr int kVeilOpacity = 150;
constexpr int kSoundButtonTag = 15;
/// Behind the screen's buttons and before the board.
constexpr int kEndOfGamePriority = -50;

/// A game that has ended has had its score counted already.
void offerScoreAsBest() {
    if (ManagerGame_Dubbla::isGameOver) return;
    // Reads the score from the play screen's instance, so it must run before goToChooser clears
    // that instance.
    ManagerGame_Dubbla::saveHighScoreWithTypeBoard(GameScene_Dubbla::getInstance()->getScoreGame());
}

}  // namespace

PopupLayer_Dubbla* PopupLayer_Dubbla::createPopup(ccTypePopup kind) {
    auto* popup = make<PopupLayer_Dubbla>();
    switch (kind) {
        case TYPE_POPUP_PAUSE: popup->initPauseGame(); break;
        case TYPE_POPUP_GAME_OVER: popup->initGameOver(); break;
        case TYPE_POPUP_LOAD_GAME: popup->initLoadGame(); break;
        case TYPE_POPUP_EXIT: popup->initExitGame(); break;
        case TYPE_POPUP_UPDATE: popup->initUpdateGame(); break;
        case TYPE_POPUP_WIN_GAME: popup->initWinGame(); break;
        case TYPE_POPUP_WIN_TILE: popup->initWin2048(); break;
        case TYPE_POPUP_REPLAY: popup->initResetGame(); break;
    }
    return popup;
}

// All kinds carry the same tag, by which the play screen sees that a popup is open before it adds
// the replay question.
PopupLayer_Dubbla::PopupLayer_Dubbla() : Popup(kTag) {
    setLocalZ(kPopupZ);
}

void PopupLayer_Dubbla::initGameOver() {
    veilBoard();
    addChildAt(Sprite::fromFrame("text_game_over_play.png"), kBoardArea.centre())->setScale(1.15f);
    // There are no buttons here and no tap closes it: the way on is through the screen's own
    // replay and home buttons, which this priority leaves within reach.
    setPriority(kEndOfGamePriority);
}

void PopupLayer_Dubbla::initWinGame() {
    veilBoard();
    addWinText("text_super_pro.png");
    setPriority(kEndOfGamePriority);
}

void PopupLayer_Dubbla::initWin2048() {
    veilBoard();
    addWinText("tapContinue_win_2048.png");
    // The only kind that a tap dismisses, as play goes on after it.
    closesOnTap_ = true;
}

void PopupLayer_Dubbla::initResetGame() {
    veilBoard();
    // This makes the panel, so it has to come before the panel is moved to the middle of the
    // board.
    addQuestion("text_reset_game.png", {0, 50}, 220, &PopupLayer_Dubbla::confirmResetGame);
    panel()->setPosition(kBoardArea.centre());
    fadeIn(0.25f);
}

void PopupLayer_Dubbla::initPauseGame() {
    // Covers the whole screen, unlike the popups that veil only the board.
    addBackground(*this);
    addChildAt(Sprite::fromFrame("text_menu_game.png"), {240, 680}, 10);

    addPanel();
    addButton("button_resume_game.png", {0, 175}, &PopupLayer_Dubbla::callbackReturnGame);
    addButton("button_new_game.png", {0, 80}, &PopupLayer_Dubbla::callbackResetGame);
    addButton("button_how_to_play.png", {0, -15}, &PopupLayer_Dubbla::callBackHowToPlay);
    addButton("button_rate.png", {0, -110}, &PopupLayer_Dubbla::callbackRateGame);
    addButton("button_home_game.png", {0, -205}, &PopupLayer_Dubbla::callBackMenuGame);

    const ButtonLayout sound{.frame = "button_sound_on.png",
                             .position = {417, 750},
                             .priority = priority(),
                             .pressedFrame = "button_sound_off.png"};
    MButton_Dubbla* soundButton = MButton_Dubbla::addTo(this, sound, [this] { callBackSoundGame(); });
    // The tag is how callBackSoundGame finds this button again.
    soundButton->setTag(kSoundButtonTag);
    SoundSwitch::attach(*soundButton);
    fadeIn(0.5f);
}

void PopupLayer_Dubbla::initLoadGame() {
    addDimLayer(0, kBlack.withAlpha(230));
    addPlate("bg_popup.png", {1.04f, 0.83f});
    panel()->addChildAt(Sprite::fromFrame("text_continue_game.png"), {0, 52});
    addButton("button_popup_resume.png", {100, -35}, &PopupLayer_Dubbla::confirmLoadGame);
    addButton("button_popup_new_game.png", {-100, -35}, &PopupLayer_Dubbla::callBackSceneTypeBoard);
    springOpen();
}

void PopupLayer_Dubbla::initExitGame() {
    addBackground(*this)->setOpacity(kVeilOpacity);
    addQuestion("text_exit_game.png", {2, 50}, 230, &PopupLayer_Dubbla::confirmExitGame);
    springOpen();
}

void PopupLayer_Dubbla::initUpdateGame() {
    addDimLayer();
    addPlate("bg_load.png", {0.9f, 0.75f});
    panel()->addChildAt(makeLabel("Update New Version Game ?", 26, kBlack), {2, 50});
    addButton("button_update.png", {0, -30}, &PopupLayer_Dubbla::callBackMoreGame);
    springOpen();
}

void PopupLayer_Dubbla::fadeIn(float seconds) {
    setOpacity(0);
    run(sineInOut(fadeTo(seconds, 255)));
}

// Stretches the background picture over the board. Width and height are scaled apart, so it fills
// the 450 by 450 area whatever the picture's proportions; the centred anchor keeps it on the
// board's middle.
void PopupLayer_Dubbla::veilBoard() {
    Sprite* veil = addBackground(*this);
    veil->setOpacity(kVeilOpacity);
    veil->setAnchor({0.5f, 0.5f});
    veil->setPosition(kBoardArea.centre());
    veil->setScale(veil->scaleForWidth(kBoardArea.width()), veil->scaleForHeight(kBoardArea.height()));
}

void PopupLayer_Dubbla::addWinText(const char* secondLine) {
    addChildAt(Sprite::fromFrame("text_win_2048.png"), {240, 395});
    addChildAt(Sprite::fromFrame(secondLine), {240, 325});
}

Sprite* PopupLayer_Dubbla::addPlate(const char* frame, Vec2 scale) {
    Sprite* plate = addPanel()->addChild(Sprite::fromFrame(frame));
    plate->setScale(scale.x, scale.y);
    return plate;
}

void PopupLayer_Dubbla::addQuestion(const char* frame, Vec2 position, int plateOpacity, Handler yes) {
    // The plate goes first because addPlate creates the panel that the text and both buttons are
    // put on.
    addPlate("bg_popup.png", {1, 0.75f})->setOpacity(plateOpacity);
    panel()->addChildAt(Sprite::fromFrame(frame), position);
    addButton("button_no.png", {88, -30}, &PopupLayer_Dubbla::callbackReturnGame);
    addButton("button_yes.png", {-88, -30}, yes);
}

void PopupLayer_Dubbla::addButton(const char* frame, Vec2 position, Handler handler) {
    MButton_Dubbla::addTo(panel(), {frame, position, priority()}, std::bind_front(handler, this));
}

void PopupLayer_Dubbla::onTouchEnded(const Touch& touch) {
    // The touch is converted to the popup's own coordinates before it is compared with the board.
    // A tap outside the board leaves the popup open.
    if (!closesOnTap_ || !kBoardArea.contains(toLocal(touch.position))) return;
    // Cleared before the fade, so a second tap during those 0.06 seconds does not start another
    // closing.
    closesOnTap_ = false;
    run(sequence(fadeTo(0.06f, 0), call([this] { hideShowLayer(); })));
}

void PopupLayer_Dubbla::callbackReturnGame() {
    // The popup goes away only after its panel has shrunk to nothing. A kind that uses this
    // handler must therefore have a panel.
    panel()->run(sequence(scaleTo(0.08f, 0), call([this] { hideShowLayer(); })));
}

void PopupLayer_Dubbla::confirmResetGame() {
    offerScoreAsBest();
    // Must come before goToGame, which would otherwise load the saved game and continue it instead
    // of starting a new one.
    Progress::markGameClosed(ManagerGame_Dubbla::countRowColumn);
    goToGame();
}

void PopupLayer_Dubbla::callBackSoundGame() {
    // Only the pause popup adds a button with this tag, so only its button may lead here.
    SoundSwitch::toggle(*childWithTag<PushButton>(kSoundButtonTag));
}

void PopupLayer_Dubbla::callBackHowToPlay() {
    goToTutorial();
}

void PopupLayer_Dubbla::callbackRateGame() {
    CallBackNativeAd_Dubbla::getInstance()->rateGame();
}

void PopupLayer_Dubbla::callBackMenuGame() {
    // The saved game is kept, unlike on a reset, so choosing the same size again continues it.
    offerScoreAsBest();
    goToChooser();
}

void PopupLayer_Dubbla::confirmLoadGame() {
    // With no valid size stored, the side stays as it is, and that size's game is opened.
    if (const auto side = Progress::lastSide()) ManagerGame_Dubbla::countRowColumn = *side;
    goToGame();
}

void PopupLayer_Dubbla::callBackSceneTypeBoard() {
    goToChooser();
}

void PopupLayer_Dubbla::confirmExitGame() {
    CallBackNativeAd_Dubbla::getInstance()->exitGame();
}

void PopupLayer_Dubbla::callBackMoreGame() {
    CallBackNativeAd_Dubbla::getInstance()->moreGame();
}

void PopupLayer_Dubbla::callbackTopScore() {
    CallBackNativeAd_Dubbla::getInstance()->topScore();
}

}  // namespace tarvel::dubbla
