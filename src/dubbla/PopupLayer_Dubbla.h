// Every overlay of Dubbla. Those of the play screen veil only the board, so the scores stay in view; the two
// that end a game also leave the screen's buttons working.
#pragma once

#include "shell/ui/Popup.h"
#include "shell/ui/PushButton.h"

namespace tarvel::dubbla {

enum ccTypePopup {
    TYPE_POPUP_PAUSE = 0,
    TYPE_POPUP_GAME_OVER = 1,
    TYPE_POPUP_LOAD_GAME = 2,
    TYPE_POPUP_EXIT = 3,
    TYPE_POPUP_UPDATE = 4,
    TYPE_POPUP_WIN_GAME = 5,
    TYPE_POPUP_WIN_TILE = 6,
    TYPE_POPUP_REPLAY = 7,
};

class PopupLayer_Dubbla : public Popup {
public:
    static constexpr int kTag = 216;

    static PopupLayer_Dubbla* createPopup(ccTypePopup kind);

    PopupLayer_Dubbla();

    void callbackTopScore();

private:
    using Handler = void (PopupLayer_Dubbla::*)();

    void initGameOver();
    void initWinGame();
    void initWin2048();
    void initResetGame();
    void initPauseGame();
    void initLoadGame();
    void initExitGame();
    void initUpdateGame();

    /// Of the popup's own node; its pictures keep their opacity.
    void fadeIn(float seconds);
    void veilBoard();
    void addWinText(const char* secondLine);
    /// A new panel with a plate, stretched by `scale`.
    Sprite* addPlate(const char* frame, Vec2 scale);
    void addQuestion(const char* frame, Vec2 position, int plateOpacity, Handler yes);
    void addButton(const char* frame, Vec2 position, Handler handler);

    void onTouchEnded(const Touch& touch) override;

    void callbackReturnGame();
    void callbackResetGame() { initResetGame(); }
    void confirmResetGame();
    void callBackSoundGame();
    void callBackHowToPlay();
    void callbackRateGame();
    void callBackMenuGame();
    void confirmLoadGame();
    void callBackSceneTypeBoard();
    void confirmExitGame();
    void callBackMoreGame();

    bool closesOnTap_ = false;
};

}  // namespace tarvel::dubbla
