// The ways into the two modes, and to the one that is running.
#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "zirna/rules/Mode.h"

namespace tarvel::zirna {

/// The mode that the flags of `ManagerGame_Zirna` name. None on the game's menu.
std::optional<Mode> runningMode();
void setRunningMode(std::optional<Mode> mode);

/// The score of the mode's game; 0 when it has none.
int currentScore(Mode mode);
void clearPlayScene(Mode mode);

/// A fresh scene of the mode, with its kept game if it has one.
Scene* createPlayScene(Mode mode);
/// The same, but the tutorial for a player who has not finished it.
Scene* createEntryScene(Mode mode);

/// Fades to the scene.
void changeScene(Scene* scene);

}  // namespace tarvel::zirna
