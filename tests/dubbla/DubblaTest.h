// The fixture of the tests that play Dubbla by touches and read it off the screen.
#pragma once

#include "Boards.h"
#include "dubbla/rules/Game.h"
#include "support/AppTest.h"

namespace tarvel::dubbla {

class DubblaTest : public AppTest {
protected:
    static constexpr Vec2 kBoardCentre{240, 360};
    /// Long enough for every slide and pop.
    static constexpr float kMoveSeconds = 0.4f;

    /// Opens the play screen on a saved game.
    void play(const GameState& state);

    /// A swipe in which no frame passes.
    void flick(Direction direction);
    /// A swipe, played out.
    void swipe(Direction direction);

    /// The numbers that show, by where they stand. Fails the test over a tile that is not at rest.
    Board shownBoard(int side) const;
    /// The number in the box with that caption.
    std::string shownScore(std::string_view caption = "SCORE") const;
    bool showsPopup() const;

    static std::optional<GameState> savedGame(int side);
    static int storedBest(int side);
};

}  // namespace tarvel::dubbla
