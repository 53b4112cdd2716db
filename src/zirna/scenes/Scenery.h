// The parts of Zirna's screens that never move.
#pragma once

#include "engine/scene/Label.h"

namespace tarvel::zirna {

inline constexpr const char* kPauseFrame = "button_pause.png";
inline constexpr Vec2 kPauseScale{0.7f, 0.66f};
inline constexpr int kPauseButtonTag = 116;

/// The width that either score beside the cup may take.
inline constexpr float kScoreRoom = 182;

void addBackground(Node& layer, int opacity);

/// The cup between the score and the best score. Returns the score's label, which shows 0.
Label* addScoreboard(Node& layer, int best);

/// The empty cells, and the rim around them at the given place and z.
void addEmptyBoard(Node& layer, Vec2 rimPosition, int rimZ);

/// The pads that the offered shapes rest on.
void addTray(Node& layer);

}  // namespace tarvel::zirna
