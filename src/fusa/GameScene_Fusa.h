// The screen on which Fusa is played. It keeps the game, saves it after every touch, and ends it when the
// piece on offer fits nowhere.
#pragma once

#include <string>

#include "fusa/BoardScene_Fusa.h"
#include "fusa/Progress.h"
#include "fusa/rules/Game.h"
#include "shell/play/SingleInstance.h"

namespace tarvel::fusa {

class GameScene_Fusa : public BoardScene_Fusa, public SingleInstance<GameScene_Fusa> {
public:
    /// A scene with a new instance, which continues the saved game or starts one.
    static Scene* createScene();
    static void clearInstance();

    static inline bool isGameOver = false;
    static inline bool isGamePlaying = false;

    /// With all the points of a move that is still being played out.
    int getScoreGame() const { return game_.state().scoreGame; }
    static int getHeightScoreGame() { return Progress::bestScore(); }

    void showTextNewHighScore();

private:
    void initScene();
    void addButton(const char* frame, Vec2 position, void (GameScene_Fusa::*action)());
    void showGame();
    void saveGame() const;

    const Board& board() const override { return game_.state().board; }
    void onPieceTapped() override;
    void onPieceReturned() override { saveGame(); }
    std::optional<Move> onPieceDropped(Cell cell) override;
    void onMoveEnded(const Move& move) override;
    void onKeyReleased(Key key) override;

    void handlePauseGame();
    void handleBackGame();
    void openPausePopup();

    void checkGameOver();
    void handleGameOver();
    void showTextGameOver();
    void hideTextGameOver();
    void hideTextNewHighScore() { labelNewHighScore->removeFromParent(); }
    Label* showBanner(std::string text, void (GameScene_Fusa::*hideText)());

    Game game_{GameState{}};
    Ref<Label> labelGameOver;
    Ref<Label> labelNewHighScore;
};

}  // namespace tarvel::fusa
