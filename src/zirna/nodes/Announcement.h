// A line of large text on a dark band, which springs up over the board, stays a second and fades away.
#pragma once

#include <functional>

#include "engine/scene/Label.h"

namespace tarvel::zirna {

/// The label removes itself after two seconds, and then runs `done`.
Label* createAnnouncement(std::string text, float fontSize, std::function<void()> done = {});

}  // namespace tarvel::zirna
