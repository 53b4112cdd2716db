// What Fusa remembers between runs: the game in progress, the best score and whether the tutorial is done.
// Every change is on the disk when the call returns.
#pragma once

#include <optional>

#include "fusa/rules/Game.h"

namespace tarvel::fusa {

class Progress {
public:
    static bool tutorialDone();
    static void finishTutorial();

    static int bestScore();

    static bool hasSavedGame();
    /// Nothing when no game is in progress, or its file is missing or damaged.
    static std::optional<GameState> loadGame();
    static void saveGame(const GameState& state);
    /// Forgets the game in progress, and keeps its score if that is the best so far.
    static void endGame(int score);
};

}  // namespace tarvel::fusa
