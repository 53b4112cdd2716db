// What Zirna keeps between runs: for each mode the best score and the game in progress, and whether the
// tutorial has been finished. Every change is on the disk when the call returns.
#pragma once

#include "zirna/rules/Game.h"
#include "zirna/rules/Mode.h"

namespace tarvel::zirna {

class Progress {
public:
    explicit Progress(Mode mode) : mode_(mode) {}

    static bool tutorialDone();
    static void finishTutorial();

    int best() const;
    /// Stores the score if it beats the best.
    void submitScore(int score) const;

    /// Nothing when no game is kept, or the one that is cannot be used.
    std::optional<Game> keptGame() const;
    void keepGame(const Game& game) const;
    void forgetGame() const;

private:
    Mode mode_;
};

}  // namespace tarvel::zirna
