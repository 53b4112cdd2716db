// How each kind of popup looks. Positions are relative to the centre of the screen.

#include <span>

#include "engine/actions/Actions.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/Widgets.h"
#include "pomzo/menu/Modes.h"
#include "pomzo/play/PlayScene.h"
#include "pomzo/popup/PopupLayer_Pomzo.h"
#include "shell/ui/SoundSwitch.h"

namespace tarvel::pomzo {

namespace {

using Self = PopupLayer_Pomzo;

constexpr const char* kPanelFrame = "bg_Popup_Exit.png";
constexpr const char* kCloseFrame = "button_close_popup.png";
constexpr const char* kReplayFrame = "Replay.png";
constexpr const char* kNextFrame = "NextLevel.png";
constexpr const char* kHomeFrame = "home.png";
constexpr Vec2 kPanelScale{0.85f, 0.85f};
constexpr PictureLayout kGameOverTitle{"textGameOver.png", {0, 155}, 65, {1.1f, 1.1f}};
constexpr int kSoundSwitchTag = 15;

// Listed centre, left, right. The won stars have their own order and sit 3 lower.
constexpr Vec2 kEmptyStars[] = {{0, 55}, {-85, 70}, {85, 70}};

// The delay is in seconds from the building of the panel.
struct WonStar {
    Vec2 position;
    float delay;
};
// Ordered from left to right, so two stars fill the left and the centre. The starts are 0.45 s
// apart and each star takes 0.96 s, so they overlap: the first settles at 1.36 s, just after the
// third has begun at 1.3 s.
constexpr WonStar kWonStars[] = {{{-85, 67}, 0.4f}, {{0, 52}, 0.85f}, {{85, 67}, 1.3f}};

}  // namespace

void PopupLayer_Pomzo::initPauseGame() {
    openPanel(kPanelFrame, {4, 0}, kPanelScale);
    // Closing must also resume the board, so this is not the plain callbackReturnGame.
    addCloseButton(&Self::callbackReturnResumeGame);
    addSoundSwitch();
    addButton("button_rate.png", {70, 45}, &Self::callbackRateGame);
    // Replaying from a pause brings an advertisement and restarts the count of wins, unlike the
    // replay on the end panels.
    addButton(kReplayFrame, {70, -65}, &Self::confirmResetGameFromPauseGame);
    addButton(kHomeFrame, {-70, -65}, &Self::callBackMenuGame);
}

// Closing leads to the level select here, whereas the panels of a lost game lead to the menu. The
// won stars are laid over the empty ones, and without a play scene the empty ones stay.
void PopupLayer_Pomzo::initWinGamePuzzle() {
    openEndPanel();
    addEmptyStars();
    addButton(kReplayFrame, {0, -68}, &Self::confirmResetGame);
    constexpr Vec2 kNextPlace{105, -68};
    if (const Mode* mode = currentMode(); mode && mode->hasNextLevel()) {
        addButton(kNextFrame, kNextPlace, &Self::callBackNextLevel);
    } else {
        // With no next level, a faded picture takes the button's place at the same scale and has
        // no handler.
        addPicture(panel(), {kNextFrame, kNextPlace, 80, {0.85f, 0.85f}})->setOpacity(140);
    }
    addButton(kHomeFrame, {-105, -68}, &Self::callBackMenuGame);
    addCloseButton(&Self::callBackSceneLevel);
    if (const PlayScene* scene = playScene()) addWonStars(scene->getCountStarPuzzleGame());
}

void PopupLayer_Pomzo::initGameOverPuzzle() {
    openEndPanel();
    addPicture(panel(), kGameOverTitle);
    addEmptyStars();
    addButton(kReplayFrame, {70, -68}, &Self::confirmResetGame);
    addButton(kHomeFrame, {-70, -68}, &Self::callBackMenuGame);
    addCloseButton(&Self::callBackMenuGame);
}

void PopupLayer_Pomzo::initGameOverArcade() {
    openEndPanel();
    addPicture(panel(), kGameOverTitle);
    addPicture(panel(), {"bg_text_popup.png", {0, 53}, 66, {1.1f, 0.5f}});
    addButton(kHomeFrame, {-105, -75}, &Self::callBackMenuGame);
    addButton(kReplayFrame, {0, -75}, &Self::confirmResetGame);
    addButton("button_topscore_menu.png", {105, -75}, &Self::callbackTopScore);
    addCloseButton(&Self::callBackMenuGame);
    const PlayScene* scene = playScene();
    // Read while the panel is being built, so a new best shows here only if it has been stored by
    // then.
    addScoreLine("High-Score : ", {42, 69}, ManagerGame_Pomzo::bestSurvivalScore());
    addScoreLine("Your-Score : ", {41.7f, 24}, scene ? scene->getScoreGame() : 0);
}

void PopupLayer_Pomzo::initExitGame() {
    openPanel(kPanelFrame, {0, 0}, {0.9f, 0.65f});
    addPicture(panel(), {"text_exit_game.png", {-7, 45}, 70, {1.1f, 1.1f}})->setColor({72, 23, 0});
    // The No button and the cross do the same: they close the popup and leave the game running.
    addButton("button_no.png", {81, -56}, &Self::callbackReturnGame, 0.9f, 0.88f);
    addButton(kCloseFrame, {152, 105}, &Self::callbackReturnGame, 0.9f, 0.92f);
    addButton("button_yes.png", {-95, -56}, &Self::confirmExitGame, 0.9f, 0.88f);
}

void PopupLayer_Pomzo::initUpdateGame() {
    openPanel("bg_load.png", {0, 0}, {0.9f, 0.75f});
    Label* question =
        panel()->addChildAt(Label::create("Update New Version Game ?", "fonts/IMPACT.ttf", 26), {2, 50});
    question->setColor(kBlack);
    question->setGlobalZ(70);
    // Updating goes through the same call as the request for more games.
    addButton("button_update.png", {0, -30}, &Self::callBackMoreGame, 1, 0.95f);
}

// Must run before anything else is put on a panel, since the other helpers add to what addPanel()
// creates here. The dim layer at 50 stays below the frame at 60, and the contents use depths above
// that.
void PopupLayer_Pomzo::openPanel(std::string_view frame, Vec2 position, Vec2 scale) {
    setContentSize(kScreenSize);
    addDimLayer(50);
    addPicture(addPanel(), {frame, position, 60, scale});
    springOpen();
}

void PopupLayer_Pomzo::openEndPanel() {
    openPanel(kPanelFrame, {6, 0}, kPanelScale);
}

void PopupLayer_Pomzo::addButton(const char* frame, Vec2 position, Handler handler, float scale,
                                 float pressedScale) {
    // Buttons take the popup's own touch priority. The handler is a member function, so the lambda
    // binds it to this popup.
    MButton_Pomzo::addTo(panel(), {frame, position, priority(), scale, pressedScale},
                         [this, handler] { (this->*handler)(); });
}

void PopupLayer_Pomzo::addCloseButton(Handler handler) {
    addButton(kCloseFrame, {147, 129}, handler, 0.85f, 0.81f);
}

void PopupLayer_Pomzo::addSoundSwitch() {
    // Made without addButton(), because it needs a second frame for the silent state and its
    // pointer is kept for toggling.
    soundSwitch_ =
        MButton_Pomzo::addTo(panel(), {"sound_on.png", {-70, 45}, priority(), 0.85f, 0.88f, "sound_off.png"},
                             [this] { callbackSoundGame(); });
    soundSwitch_->setTag(kSoundSwitchTag);
    SoundSwitch::attach(*soundSwitch_);
}

void PopupLayer_Pomzo::addEmptyStars() {
    for (Vec2 position : kEmptyStars)
        addPicture(panel(), {"star_blank_win.png", position, 61, {0.75f, 0.75f}});
}

void PopupLayer_Pomzo::addWonStars(int count) {
    // The clamp keeps the count within the table, since first() may not be asked for more than
    // there is: 5 gives three stars and -1 gives none.
    for (const WonStar& star : std::span(kWonStars).first(std::clamp(count, 0, 3))) {
        addPicture(panel(), {"star_win.png", star.position, 300, {0, 0}})
            ->run(sequence(delay(star.delay), scaleTo(0.01f, 15), bounceOut(scaleTo(0.95f, 1))));
    }
}

// The caption ends at `captionEnd` and the number starts at x 42 whatever the caption's end, so
// the numbers of both lines are flush although their captions end at 42 and 41.7.
void PopupLayer_Pomzo::addScoreLine(const char* caption, Vec2 captionEnd, int score) {
    addText(panel(), caption, 28, captionEnd, 100)->setAnchor({1, 0.5f});
    addText(panel(), std::to_string(score), 28, {42, captionEnd.y}, 100)->setAnchor({0, 0.5f});
}

}  // namespace tarvel::pomzo
