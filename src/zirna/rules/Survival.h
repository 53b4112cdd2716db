// What the survival mode adds after each drop: bombs count down, every fifth drop brings a new one, and
// the tray is refilled one piece at a time.
#pragma once

#include "zirna/rules/Game.h"

namespace tarvel::zirna {

struct SurvivalTurn {
    /// The bombs that counted down.
    std::vector<Cell> counted;
    /// One of them reached 0. The game is over, and nothing else has happened.
    bool exploded = false;
    std::optional<Cell> newBomb;
};

class Survival {
public:
    /// Follows every `Game::drop`. The pieces right of the gap move left, and a new one takes the last slot.
    SurvivalTurn afterDrop(Game& game, Random& random);

private:
    /// Drops since the last bomb.
    int countPlacedShape = 0;
};

}  // namespace tarvel::zirna
