// The action puzzles as the solver sees them.
#pragma once

#include "pomzo/action/rules/ActionGame.h"

namespace tarvel::pomzo::levels::action {

struct ActionMode {
    using Game = ActionGame;
    static constexpr Vec2 kGun = kActionGunPosition;

    static std::optional<Game::Path> landingOf(const Game& game, Vec2 tap);
    /// It takes no notice of the shots that are left, so a game runs alike whatever the level allows.
    static float worth(const Game& game);
};

}  // namespace tarvel::pomzo::levels::action
