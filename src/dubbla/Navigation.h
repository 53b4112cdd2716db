// The ways from one of Dubbla's screens to another. Each builds its screen and fades to it.
#pragma once

namespace tarvel::dubbla {

inline constexpr float kFadeSeconds = 0.5f;

void goToChooser();
void goToTutorial();
/// On the size of board that ManagerGame_Dubbla holds.
void goToGame(float fadeSeconds = kFadeSeconds);

}  // namespace tarvel::dubbla
