// Small figures for Tracel's tests.
#pragma once

#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

/// Dots 1, 2 and 3, with an ordinary line between each two.
inline Figure triangle() {
    return {.dots = {{1, {100, 300}}, {2, {380, 300}}, {3, {240, 560}}},
            .lines = {{1, 2}, {2, 3}, {3, 1}},
            .hintSteps = {{1, 2, 3}, {1, 0, 0}}};
}

/// The triangle with its base to be drawn twice and its right side one-way, upwards.
inline Figure trickyTriangle() {
    Figure figure = triangle();
    figure.drawTwiceLines = {{1, 2}};
    figure.oneWayLines = {{2, 3}};
    figure.hintSteps = {{2, 1, 2}, {3, 1, 0}};
    return figure;
}

}  // namespace tarvel::tracel
