// The fixture of the tests that play Zirna on its screens.
#pragma once

#include "Boards.h"
#include "support/AppTest.h"
#include "zirna/rules/ManagerGame_Zirna.h"
#include "zirna/scenes/PlayScene_Zirna.h"

namespace tarvel::zirna {

inline constexpr const char* kTutorialKey = "IS_FIRT_PLAY_GAME_ZIRNA";
inline constexpr const char* kClassicKept = "IS_SAVE_GAME_PUZZLE1_ZIRNA";
inline constexpr const char* kClassicBest = "KEY_HEIGHT_SCORE_GAME_PUZZLE1_ZIRNA";
inline constexpr const char* kSurvivalKept = "IS_SAVE_GAME_SURVIVAL1_ZIRNA";
inline constexpr const char* kSurvivalBest = "KEY_HEIGHT_SCORE_GAME_SURVIVAL1_ZIRNA";

/// Dropping the single cell of the first slot on (0, 0) leaves no move.
inline Game lastMoveGame(int score) {
    return {chequeredBoard(), trayOf(Type::Single, Type::Row2, Type::Square3), score};
}

class ZirnaTest : public AppTest {
protected:
    /// Opens the mode's screen on that game, with the tray at rest.
    void resume(const Game& game, Mode mode = Mode::Classic);

    const Game& game() const { return nodeOf<BoardScene_Zirna>()->game(); }
    /// Those in the tray or in hand, without the landing previews.
    std::vector<ItemShapeGame_Zirna*> offeredShapes() const;
    /// The slot's shape, whether at rest or in hand.
    ItemShapeGame_Zirna* shapeIn(std::size_t slot) const;

    /// Picks the slot's shape up and holds its pivot over the cell.
    void hold(std::size_t slot, Cell pivot);
    void release() { app.up(finger_); }
    /// No frame passes after the drop.
    void play(std::size_t slot, Cell pivot);
    /// Plays the first piece that fits at the first place where it does.
    void playAnyMove();
    void finishTutorial();

    /// Fails unless the bricks and tray shapes on the screen are those of the game, and at rest.
    void expectScreenShowsGame() const;

    /// Fails unless `happened` turns true that many seconds from now, give or take two frames.
    void expectAfter(float seconds, const std::function<bool()>& happened);
    bool isGameOverShown() const { return showsFrame("title_game_over.png"); }

private:
    Vec2 finger_;
};

}  // namespace tarvel::zirna
