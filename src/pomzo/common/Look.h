// What Pomzo's screens have in common in the way of lettering, pictures and pace.
#pragma once

#include "engine/core/Color.h"

namespace tarvel::pomzo {

inline constexpr const char* kFont = "fonts/HoboStd.ttf";
inline constexpr Color kDarkLettering{41, 50, 33};
inline constexpr const char* kMenuBackground = "Pomzo/bg_home.jpg";

/// Of the buttons on the menu and the level selects.
inline constexpr int kMenuButtonPriority = -100;
inline constexpr int kButtonDepth = 10;
inline constexpr float kMenuFadeSeconds = 0.5f;

}  // namespace tarvel::pomzo
