// Where the board's cells lie on the screen.
#pragma once

#include "engine/core/Geometry.h"
#include "fusa/rules/Board.h"

namespace tarvel::fusa {

class ManagerGame_Fusa {
public:
    static constexpr float kCellPitch = 80;
    static constexpr Vec2 kFirstCentre{80, 325};
    static constexpr Rect kBoardArea{40, 285, 440, 685};

    static constexpr Vec2 getPosWithIndex(Cell cell) {
        return kFirstCentre +
               Vec2{static_cast<float>(cell.column), static_cast<float>(cell.row)} * kCellPitch;
    }

    /// The cell with the nearest centre. The board's right and top edges already belong to the cells beyond.
    static constexpr Cell getIndexWithPos(Vec2 position) {
        const Vec2 pitches = (position - kFirstCentre) / kCellPitch;
        return {nearest(pitches.x), nearest(pitches.y)};
    }

    static constexpr bool checkPosValidOneItem(Vec2 position) { return kBoardArea.contains(position); }

private:
    static constexpr int nearest(float pitches) {
        const int whole = static_cast<int>(pitches);
        return pitches - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
    }
};

}  // namespace tarvel::fusa
