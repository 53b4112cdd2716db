// Pomzo's popups: pause, the ends of a game, exit and update. Those that end a game take every touch at
// once, show their panel a moment later, and pace the full-screen advertisements.
#pragma once

#include "pomzo/popup/PopupKind.h"
#include "shell/ui/Popup.h"
#include "shell/ui/PushButton.h"

namespace tarvel::pomzo {

class PlayScene;

class PopupLayer_Pomzo : public Popup {
public:
    static constexpr int kTag = 101;

    /// The caller adds it to the running screen.
    static PopupLayer_Pomzo* createPopup(ccTypePopup kind);

    explicit PopupLayer_Pomzo(ccTypePopup kind) : Popup(kTag), mTypePopup(kind) {}

    ccTypePopup kind() const { return mTypePopup; }
    /// A touch that begins on this node asks for more games.
    void setNodeMoreGame(Node* node) { mNodeMoreGame = node; }

private:
    using Handler = void (PopupLayer_Pomzo::*)();

    void initEntity();
    /// None when the popup lies on a menu.
    PlayScene* playScene() const;
    void onTouchBegan(const Touch& touch) override;

    // The panels, in PopupPanels.cpp.
    void initPauseGame();
    void initExitGame();
    void initUpdateGame();
    void initWinGamePuzzle();
    void initGameOverPuzzle();
    void initGameOverArcade();
    void openPanel(std::string_view frame, Vec2 position, Vec2 scale);
    void openEndPanel();
    void addButton(const char* frame, Vec2 position, Handler handler, float scale = 0.85f,
                   float pressedScale = 0.88f);
    void addCloseButton(Handler handler);
    void addSoundSwitch();
    void addEmptyStars();
    void addWonStars(int count);
    void addScoreLine(const char* caption, Vec2 captionEnd, int score);

    // What the buttons do.
    void callbackReturnResumeGame();
    void callbackReturnGame() { close(); }
    void callbackSoundGame();
    /// The switch alone, without its click.
    void callBackSoundGame();
    void callbackRateGame();
    void callbackTopScore();
    void confirmExitGame();
    void callBackMoreGame();
    void confirmResetGame();
    void confirmResetGameFromPauseGame();
    void callBackMenuGame();
    void callBackSceneLevel();
    void callBackNextLevel();
    void showAdFullScreen();

    ccTypePopup mTypePopup;
    PushButton* soundSwitch_ = nullptr;
    Ref<Node> mNodeMoreGame;
};

}  // namespace tarvel::pomzo
