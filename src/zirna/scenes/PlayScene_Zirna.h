// What the classic and the survival mode add to the board: the landing preview, the score, the pause and the
// end of the game.
#pragma once

#include "engine/scene/Scene.h"
#include "shell/play/SingleInstance.h"
#include "zirna/Progress.h"
#include "zirna/nodes/GainText.h"
#include "zirna/nodes/LandingPreview.h"
#include "zirna/scenes/BoardScene_Zirna.h"

namespace tarvel::zirna {

class PlayScene_Zirna : public BoardScene_Zirna {
public:
    void initScene();

    int getScoreGame() const { return game_.score; }
    /// As stored, whatever the score of this game.
    int getHeightScoreGame() const { return progress_.best(); }

    void saveGame() const { progress_.keepGame(game_); }

protected:
    /// How the end of a game is announced.
    struct Ending {
        const char* text = "";
        float fontSize = 0;
        /// From the text's going to the popup.
        float popupDelay = 0;
        /// The popup leaves out its button for looking at the board.
        bool hidesBoard = false;
    };

    explicit PlayScene_Zirna(Mode mode);

    /// The game is set up and shown, and has not been checked yet.
    virtual void onStarted() = 0;
    /// Refills the tray after a drop that has been scored, and has the game checked.
    virtual void finishTurn() = 0;
    /// Input is refused and the score is safe. Leads to `showTextNoMoreMove`.
    virtual void onGameOver() = 0;

    /// Dims the shapes that fit nowhere, and ends the game when none fits.
    void handleFinishedInitMoveRandomShape();
    void handleGameOver();
    /// Announces the end, and opens the game-over popup after it.
    void showTextNoMoreMove(const Ending& ending);

    /// Fills the tray with three new shapes.
    void initRandomItemShapeGame();

    Progress progress_;

private:
    void addPauseButton();
    bool loadGame();

    void onEnter() override;
    void onKeyReleased(Key key) override;
    void handlePauseGame();
    bool openPausePopup();

    bool allowsPickUp() const override { return !isGameOver; }
    void onPickedUp() override;
    void onHeldShapeMoved() override { preview_.handleItemShapeFollow(landingCell()); }
    void onReleased() override { preview_.hide(); }
    void onDropped(const Drop& drop) override;

    void setNumberAddScore(const Drop& drop);
    void callBackSetScoreGame();
    void showTextNewHighScore();
    void checkGameOver();
    void hideTextNoMoreMove();
    void callBackGameOver();

    bool isGameOver = false;
    /// Set while the passing of a best score is still to be announced, which a resumed game never does.
    std::optional<int> bestToBeat_;
    Ending ending_;
    Label* scoreLabel_ = nullptr;
    GainText gainText_;
    LandingPreview preview_;
};

/// Gives a mode's play scene its factory.
template <class Self>
class SinglePlayScene : public PlayScene_Zirna, public SingleInstance<Self> {
public:
    /// A scene of this mode has been built since the game's menu was last opened.
    static inline bool isGamePlaying = false;

    /// Callers run `clearInstance` first.
    static Scene* createScene() {
        isGamePlaying = true;
        Self* layer = Self::getInstance();
        layer->initScene();
        return Scene::with(layer);
    }

protected:
    using PlayScene_Zirna::PlayScene_Zirna;
};

}  // namespace tarvel::zirna
