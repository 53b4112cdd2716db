// Turns a drawing into a puzzle of a given difficulty, by the choice of its draw-twice and one-way lines.
#pragma once

#include "engine/core/Random.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

struct Puzzle {
    Figure figure;
    double difficulty = 0;
};

/// The nearest to the target that was found, hints included. The drawing must be in one piece.
Puzzle tune(const Figure& plain, double targetDifficulty, Random& random);

}  // namespace tarvel::tracel
