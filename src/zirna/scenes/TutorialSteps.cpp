/*
 * Holds the tutorial's puzzles as constant data: bricks, shape, accepted cell, frame, hint path
 * and masks. The pictures are written top row first while cells count from the bottom, so the gap
 * in the fifth line of the first puzzle is row 5, and its pivot {4, 5} is the middle of columns 2
 * to 6. Frame, hint target and masks describe that same gap in screen points and must change
 * together with it.
 */
#include "zirna/scenes/TutorialSteps.h"

namespace tarvel::zirna {
namespace {

constexpr Rect mask(float x, float y, float width, float height) {
    return Rect::at({x, y}, {width, height});
}

// The masks meet without overlapping, as an overlap would look darker. They leave open the slot, x
// 170 to 310 and y 82 to 211, and the row, x 108 to 330 and y 441 to 493.
constexpr std::array kRowMasks{
    mask(0, 493, 480, 308), mask(0, 0, 108, 493),    mask(108, 0, 394, 82),   mask(108, 211, 394, 230),
    mask(108, 82, 62, 129), mask(310, 82, 200, 129), mask(330, 441, 400, 52),
};

// The slot stays open as before, and the column's gap is x 191 to 247, y 354 to 537.
constexpr std::array kColumnMasks{
    mask(0, 0, 102, 211),   mask(102, 0, 400, 82),  mask(102, 82, 68, 129),   mask(310, 82, 200, 129),
    mask(0, 211, 480, 143), mask(0, 354, 191, 183), mask(247, 354, 236, 183), mask(0, 537, 480, 400),
};

// Here the gap is x 191 to 290, y 400 to 495.
constexpr std::array kSquareMasks{
    mask(0, 0, 102, 211),   mask(102, 0, 400, 82), mask(102, 82, 68, 129),  mask(310, 82, 200, 129),
    mask(0, 211, 480, 189), mask(0, 400, 191, 95), mask(290, 400, 235, 95), mask(0, 495, 480, 400),
};

}  // namespace

// clang-format off
constexpr std::array<TutorialStep, kTutorialStepCount> kTutorialSteps{{
    {.bricks = {"..33333...",
                "..55552...",
                "..55555...",
                "..33333...",
                "..........",
                "..33333...",
                "..12221...",
                "..12221...",
                "..12221...",
                "..15551..."},
     .type = typeItemShapeGame::Row5,
     .pivot = {4, 5},
     .frame = {{219.175f, 466.25f}, 0, {1.92f, 1.32f}},
     .hintStart = {240, 145},
     .hintTarget = {218.875f, 466.25f},
     .masks = kRowMasks},

    {.bricks = {"..........",
                "..........",
                "..........",
                "1555.22545",
                "1135.22521",
                "1123.22113",
                "1253.33333",
                "..........",
                "..........",
                ".........."},
     .type = typeItemShapeGame::Column4,
     .pivot = {4, 4},
     .frame = {{218.875f, 445.125f}, 90, {1.55f, 1.4f}},
     .hintStart = {240, 150},
     .hintTarget = {218.875f, 445.75f},
     .masks = kColumnMasks},

    {.bricks = {"....00....",
                "....00....",
                "....00....",
                "....00....",
                "3333..3333",
                "3333..3333",
                "....00....",
                "....00....",
                "....00....",
                "....00...."},
     .type = typeItemShapeGame::Square2,
     .pivot = {4, 4},
     .frame = {{240, 447.625f}, 0, {0.85f, 2.41f}},
     .hintStart = {240, 145},
     .hintTarget = {240, 445.125f},
     .masks = kSquareMasks},
}};
// clang-format on

}  // namespace tarvel::zirna
