// What a drop sets off: groups of three or more equal bricks combine into the placed brick, again and again,
// and a group of bombs explodes. All of it is settled at once and laid out on a clock for a scene to play.
#pragma once

#include <optional>
#include <vector>

#include "fusa/rules/Board.h"

namespace tarvel::fusa {

/// Seconds that a brick takes to slide by one cell, and the pause between two steps.
inline constexpr float kBeat = 0.13f;

struct Slide {
    Cell from;
    /// The cells passed, in order; the last one is the step's target.
    std::vector<Cell> arrIndexBoardCombine;
};

struct ChainStep {
    /// The placed brick as the step leaves it. Its value is above `kBomb` when bombs combined.
    Brick target;
    /// Nearest first.
    std::vector<Slide> slides;
    /// In seconds from the drop.
    float start = 0;
    float end = 0;

    bool explodes() const { return target.value > kBomb; }
    /// The new value for each brick of the group. A group of bombs scores with its explosion.
    int points() const { return explodes() ? 0 : groupWorth(); }
    int groupWorth() const { return target.value * (static_cast<int>(slides.size()) + 1); }
};

struct Explosion {
    Cell posItemBomb;
    /// The bomb's neighbours that held a brick.
    std::vector<Cell> arrItemExplode;
    int scoreBomb = 0;
};

struct Move {
    std::vector<Brick> arrItemPlaced;
    std::vector<ChainStep> steps;
    /// Goes off when the last step ends.
    std::optional<Explosion> explosion;

    float duration() const { return steps.empty() ? 0 : steps.back().end; }
    int points() const;
};

/// Puts the bricks on their cells and runs the chain of each in turn.
Move handleCombineItem(Board& board, std::vector<Brick> placed);

}  // namespace tarvel::fusa
