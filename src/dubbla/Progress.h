// What Dubbla remembers between runs, the best scores apart: a game for each size of board, the size that was
// played last, and whether the tutorial has been shown. Every change reaches the disk at once.
#pragma once

#include <optional>

#include "dubbla/rules/Game.h"

namespace tarvel::dubbla {

class Progress {
public:
    static bool tutorialShown();
    static void markTutorialShown();

    /// None when what is stored is no size of board.
    static std::optional<int> lastSide();
    static void saveLastSide(int side);

    /// The game to continue on that size, if there is a sound one.
    static std::optional<GameState> loadGame(int side);
    static void saveGame(const GameState& state);

    /// The next game of that size will be a new one.
    static void markGameClosed(int side);
};

}  // namespace tarvel::dubbla
