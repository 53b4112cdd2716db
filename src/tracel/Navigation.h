// The roads between Tracel's screens. Each lets go of the play screen before it builds the next one.
#pragma once

namespace tarvel::tracel {

inline constexpr float kSceneFade = 0.5f;

void goToPackList();
/// Of the current pack.
void goToStageGrid();
/// Starts the current stage afresh.
void goToStage(float fadeSeconds = kSceneFade);

}  // namespace tarvel::tracel
