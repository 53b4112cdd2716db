// The three puzzles of the tutorial, and how each is pointed out.
#pragma once

#include "zirna/rules/BoardPicture.h"

namespace tarvel::zirna {

struct TutorialStep {
    BoardPicture bricks;
    typeItemShapeGame type;
    /// The one place where the shape is accepted. Dropping it there clears the whole board.
    Cell pivot;

    /// The blinking frame around the target.
    struct {
        Vec2 position;
        float rotation;
        Vec2 scale;
    } frame;

    /// The way that the circle under the hand's fingertip travels.
    Vec2 hintStart;
    Vec2 hintTarget;

    /// Together they dim everything but the target and the middle slot.
    std::span<const Rect> masks;
};

inline constexpr std::size_t kTutorialStepCount = 3;
extern const std::array<TutorialStep, kTutorialStepCount> kTutorialSteps;

}  // namespace tarvel::zirna
