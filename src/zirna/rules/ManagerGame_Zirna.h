// Where the board lies on the screen, and which of the two modes is being played.
#pragma once

#include "engine/core/Geometry.h"
#include "zirna/rules/Cell.h"

namespace tarvel::zirna {

inline constexpr float kCellPitch = 42.25f;
inline constexpr Vec2 kFirstCellCentre{49.875f, 255};

/// Whether the position lies on the board, edges included.
constexpr bool checkPosValidOneItem(Vec2 position) {
    constexpr float kSide = kBoardSide * kCellPitch;
    return Rect::at(kFirstCellCentre - Vec2{kCellPitch, kCellPitch} / 2, {kSide, kSide}).contains(position);
}

/// The length on screen of a step between cells.
constexpr Vec2 toPoints(Cell step) {
    return Vec2{static_cast<float>(step.column), static_cast<float>(step.row)} * kCellPitch;
}

class ManagerGame_Zirna {
public:
    // Written only by the game's menu; from the hub the game is always the classic one.
    static inline bool IsPuzzleGame = true;
    static inline bool IsSurvivalGame = false;

    /// The centre of a cell, on the board or off it.
    static constexpr Vec2 getPosWithIndex(Cell index) { return kFirstCellCentre + toPoints(index); }

    /// The nearest cell. Up to a whole pitch left of the board or below it still gives 0, so only
    /// `checkPosValidOneItem` tells whether a position lies on the board.
    static constexpr Cell getIndexWithPos(Vec2 position) {
        const Vec2 steps = (position - kFirstCellCentre) / kCellPitch;
        return {nearestStep(steps.x), nearestStep(steps.y)};
    }

private:
    static constexpr int nearestStep(float steps) {
        const int whole = static_cast<int>(steps);
        return steps - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
    }
};

}  // namespace tarvel::zirna
