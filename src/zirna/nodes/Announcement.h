// A line of large outlined text, which springs up over the board, stays a second and fades away. Play may go
// on under it, so the board shows between its letters.
#pragma once

#include <functional>

#include "engine/scene/Label.h"

namespace tarvel::zirna {

/// The label removes itself after two seconds, and then runs `done`.
Label* createAnnouncement(std::string text, float fontSize, std::function<void()> done = {});

}  // namespace tarvel::zirna
