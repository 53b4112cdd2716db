// The classic mode as the solver sees it.
#pragma once

#include "pomzo/rules/ClassicGame.h"

namespace tarvel::pomzo::levels {

struct ClassicMode {
    using Game = ClassicGame;
    static constexpr Vec2 kGun = kGunPosition;

    static std::optional<Cell> landingOf(const Game& game, Vec2 tap) { return game.landingFor(tap); }
    static float worth(const Game& game);
};

}  // namespace tarvel::pomzo::levels
