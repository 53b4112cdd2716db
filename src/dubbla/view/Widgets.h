// The background, the lettering, the depths and the button priority that Dubbla's screens have in common.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvel::dubbla {

/// Of the buttons of a screen. They come before the board, and before a popup that ends the game.
inline constexpr int kScreenButtonPriority = -100;
inline constexpr int kBackgroundZ = -5;
/// Of the buttons, plates and lettering of a screen.
inline constexpr int kControlZ = 5;

/// Covers the screen with the game's paper, behind the parent's other children.
Sprite* addBackground(Node& parent);

Label* makeLabel(std::string text, float size, Color color);

}  // namespace tarvel::dubbla
