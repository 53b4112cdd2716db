// Writes a score into a label that has only so much room.
#pragma once

#include "engine/scene/Label.h"

namespace tarvel::zirna {

/// A score that would be wider than `room`, in points, is made smaller.
void writeScore(Label& label, int score, float room);

}  // namespace tarvel::zirna
