// Zirna's popups. They take all input but do not stop the scene under them, and act on the running mode.
#pragma once

#include "shell/ui/Popup.h"
#include "shell/ui/PushButton.h"

namespace tarvel::zirna {

enum ccTypePopup {
    TYPE_POPUP_PAUSE,
    TYPE_POPUP_GAME_OVER,
    TYPE_POPUP_LOAD_GAME,
    TYPE_POPUP_EXIT,
    TYPE_POPUP_UPDATE,
};

class PopupLayer_Zirna : public Popup {
public:
    /// By this a screen knows that a popup is open.
    static constexpr int kTag = 101;

    /// With `hidesBoard` the game-over popup has no button for looking at the board. The caller adds the
    /// popup to its layer.
    static PopupLayer_Zirna* createPopup(ccTypePopup kind, bool hidesBoard);

    PopupLayer_Zirna() : Popup(kTag) {}

private:
    using Handler = void (PopupLayer_Zirna::*)();

    void initPauseGame();
    void initResetGame();
    void initGameOver(bool hidesBoard);
    void initLoadGame();
    void initExitGame();
    void initUpdateGame();

    void addQuestion(const char* frame, float textScale, float widthScale = 0.9f);
    void addCaption(const char* text, Vec2 end);
    void addScore(int score, Vec2 start);
    void addButton(const char* frame, Vec2 position, Handler handler, float scale = 1,
                   float pressedScale = 0.95f);
    void addScoreAndHomeButtons(float y);
    PushButton* addSoundButton(std::string_view name, Vec2 position, int tag, Handler handler);
    void setSound(bool on);

    void callBackButtonOn();
    void callBackButtonOff();
    void callbackReturnGame() { close(); }
    void callbackResetGame() { initResetGame(); }
    void confirmResetGame();
    void confirmLoadGame();
    void confirmExitGame();
    void callbackTopScore();
    void callBackMenuGame();
    void callBackMoreGame();

    PushButton* soundOnButton_ = nullptr;
    PushButton* soundOffButton_ = nullptr;
};

}  // namespace tarvel::zirna
