// The screen on which Dubbla is played. A swipe is settled and saved the moment it is read; the tiles then
// catch up, and the next swipe cuts them short.
#pragma once

#include "dubbla/PopupLayer_Dubbla.h"
#include "dubbla/rules/Game.h"
#include "dubbla/view/BoardView.h"
#include "dubbla/view/ScoreBox.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/play/SingleInstance.h"
#include "shell/ui/PushButton.h"

namespace tarvel::dubbla {

class GameScene_Dubbla : public Layer, public SingleInstance<GameScene_Dubbla> {
public:
    /// A scene with a new instance, which continues the saved game of the chosen size or starts one.
    static Scene* createScene();

    GameScene_Dubbla();

    int getScoreGame() const { return game_.state().scoreGame; }

private:
    void initScene();
    void addHeader();
    MButton_Dubbla* addButton(const char* frame, Vec2 position, void (GameScene_Dubbla::*action)());
    bool loadGame();
    void saveGame() const;
    void showLabelScoreGame();
    void showLabelHighScoreGame() { labelHighScoreGame->show(highScoreGame); }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void handleCombineNumber(Vec2 begin, Vec2 end);
    /// Shows the move, and says whether it brought a new tile.
    bool refreshNumber(const Move& move);
    void handleRandomCard();
    /// Ends the move that is being shown.
    void resetBoardCard();
    /// The same, with its pops cut short.
    void resetBoardCardStopAction();

    void checkGameOver();
    void handleGameOver() { endGame(TYPE_POPUP_GAME_OVER); }
    void handleWinGame() { endGame(TYPE_POPUP_WIN_GAME); }
    void endGame(ccTypePopup popup);

    void handleUndoGamePlay();
    void callBackReplayGame();
    void callBackHomeGame();

    int countRowColumnGame;
    Game game_;
    int highScoreGame = 0;  // the stored best, or the score once that is higher

    BoardView boardView_;
    CardSprite_Dubbla* cardRandom = nullptr;  // the new tile, while it waits for the slides to end
    ScoreBox* labelScoreGame = nullptr;
    ScoreBox* labelHighScoreGame = nullptr;
    MButton_Dubbla* buttonReplay = nullptr;

    // Of the touch that was claimed last. A touch makes one swipe at most.
    int finger_ = 0;
    Vec2 posTouchBegan;
    bool isSwipeHandled = false;
};

}  // namespace tarvel::dubbla
