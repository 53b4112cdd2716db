// Many levels side by side in one picture, for judging them by eye.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace tarvel::pomzo::levels {

struct SheetBall {
    /// In design points, y upwards. A panel is hung from its highest ball.
    Vec2 position;
    /// One that is no colour of the game is drawn grey.
    int colour = 0;
    /// Written on the ball.
    std::string mark;
};

struct SheetPanel {
    std::string caption;
    std::vector<SheetBall> balls;
};

/// An SVG picture with `columns` panels to a row.
std::string contactSheet(std::span<const SheetPanel> panels, int columns);

}  // namespace tarvel::pomzo::levels
