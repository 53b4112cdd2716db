// Fusa's popups. One does not pause the screen that it is added to; it only takes its touches.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "shell/ui/Popup.h"
#include "shell/ui/PushButton.h"

namespace tarvel::fusa {

enum ccTypePopup : int {
    TYPE_POPUP_PAUSE,
    TYPE_POPUP_GAME_OVER,
    TYPE_POPUP_LOAD_GAME,
    TYPE_POPUP_EXIT,
    TYPE_POPUP_UPDATE,
};

class PopupLayer_Fusa : public Popup {
public:
    static constexpr int kTag = 101;

    /// An unknown kind gives an empty popup.
    static PopupLayer_Fusa* createPopup(ccTypePopup type);

    /// The menu's buttons share these.
    static void callbackRateGame();
    static void callbackTopScore();

    PopupLayer_Fusa() : Popup(kTag) {}

private:
    void initPauseGame();
    void initResetGame();
    void initGameOver();
    void initLoadGame();
    void initExitGame();
    void initUpdateGame();

    void callbackReturnGame() { close(); }
    void callbackResetGame();

    PushButton* addButton(std::string frame, Vec2 position, PushButton::Callback callback,
                          std::string pressedFrame = {});
    void addQuestion(std::string text, Vec2 position, Vec2 plateScale = {0.9f, 0.75f});
    void addYesOrNo(PushButton::Callback yes);
    void addScores(int best, int score);
};

}  // namespace tarvel::fusa
