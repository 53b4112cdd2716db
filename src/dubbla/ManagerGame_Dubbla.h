// The size of board that is being played and all that follows from it, for the screens, tiles and popups.
#pragma once

#include <cstdint>
#include <string>

#include "dubbla/BoardSize.h"

namespace tarvel::dubbla {

class ManagerGame_Dubbla {
public:
    static constexpr int kDefaultSide = 4;

    /// The side of one of kBoardSizes.
    static inline int countRowColumn = kDefaultSide;
    /// Whether the play screen will claim the next touch.
    static inline bool isEnableTouch = true;
    /// Set by a game over and by the final win.
    static inline bool isGameOver = false;

    /// Readies the flags for a new play screen.
    static void initManagerGame();

    static const BoardSize& boardSize() { return *findBoardSize(countRowColumn); }
    /// The centre of a cell on the screen.
    static Vec2 getPosWithIndex(Cell cell);

    /// The frame of a tile.
    static std::string getColorWithIndex(int exponent);
    static std::uint32_t getNumberDisplayWithIndex(int exponent) { return valueOf(exponent); }

    static int getHighScoreWithTypeBoard();
    /// Only a score above the stored best is kept.
    static void saveHighScoreWithTypeBoard(int score);
};

}  // namespace tarvel::dubbla
