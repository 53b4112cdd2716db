// The cells of an action puzzle and what they hold. The grid grows and shrinks by rows, and one that is too
// deep for the screen is lifted so that its lowest row stays in view.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "pomzo/action/rules/ActionLevel.h"

namespace tarvel::pomzo {

class ActionGrid {
public:
    static constexpr float kDistanceColumn = 40.87f;
    static constexpr float kDistanceRow = 37;
    static constexpr float kTouchDistance = 33;
    /// The height of the top row before the shift.
    static constexpr float kTop = 685;

    /// The rows of a family that are in play. Only a ball that is just landing may lie below them.
    int rows(typeArrContainerBall family) const { return rows_[family]; }
    /// How far every cell is lifted.
    float shift() const { return shift_; }
    Vec2 position(Cell cell) const {
        const Vec2 origin = kOrigins[cell.family];
        return {origin.x + kDistanceColumn * static_cast<float>(cell.column),
                origin.y - 2 * kDistanceRow * static_cast<float>(cell.row) + shift_};
    }

    bool holds(Cell cell) const { return contains(cell) && slot(cell).item; }
    bool holds(Cell cell, ccTypeItemBall kind) const { return holds(cell) && at(cell).kind == kind; }
    /// The cell must hold a ball.
    const Item& at(Cell cell) const { return *slot(cell).item; }
    Item& at(Cell cell) { return *slot(cell).item; }
    /// The balls of the rows in play: family one row by row, then family two.
    std::vector<ActionLevel::Ball> balls() const;
    /// The neighbours that hold a ball: beside, above, then below, the left one first.
    std::vector<Cell> getBallAround(Cell cell) const;

    void put(Cell cell, Item item);
    void clear(Cell cell) { slot(cell) = {}; }
    /// Brings the cell's row into play.
    void addRowTargetOneOrTwo(Cell cell);
    /// Lets a lifted grid down by the rows that have emptied at its bottom.
    void handleMoveDownTargetBall();

    /// Calls `stopsAt` for the balls that `point` touches, lowest and rightmost first, until it answers true.
    /// It may remove balls.
    template <std::predicate<Cell> StopsAt>
    bool scan(Vec2 point, StopsAt&& stopsAt) const {
        for (typeArrContainerBall family : kFamilies) {
            const Cell left = cellLeftOf(point, family);
            for (Cell cell : {Cell{left.row, left.column + 1, family}, left}) {
                if (touches(point, cell, kTouchDistance) && !isBehindFullRow(cell) && stopsAt(cell))
                    return true;
            }
        }
        return false;
    }
    /// True when a ball's centre lies within `reach` of `point`; `reach` is at most two column pitches.
    bool anyBallWithin(Vec2 point, float reach) const;

    /// The free cell that a shot at `shot` takes beside the ball that it touched.
    std::optional<Cell> snapBeside(Cell touched, Vec2 shot) const;
    /// The cell of the top row for a shot that arrives at `x`, unless it is taken.
    std::optional<Cell> ceilingLandingAt(float x) const;

    // For the searches.
    static typeArrContainerBall topFamily() { return ARR_ONE; }
    bool holdsUnmarked(Cell cell) const { return holds(cell) && !slot(cell).marked; }
    void setMark(Cell cell, bool marked) { slot(cell).marked = marked; }

private:
    static constexpr std::array<Vec2, 2> kOrigins{{{25.435f, kTop}, {45.87f, kTop - kDistanceRow}}};
    /// As many rows as fit on screen with no shift.
    static constexpr std::array kScreenRows{6, 5};

    struct Slot {
        std::optional<Item> item;
        bool marked = false;
    };
    using Line = std::array<Slot, kActionColumns>;

    /// Rows of both families, counted from the top.
    static int depthOf(Cell cell) { return 2 * cell.row + cell.family; }
    bool contains(Cell cell) const {
        return cell.row >= 0 && depthOf(cell) < std::ssize(lines_) && cell.column >= 0 &&
               cell.column < kActionColumns;
    }
    Slot& slot(Cell cell) { return lines_[depthOf(cell)][cell.column]; }
    const Slot& slot(Cell cell) const { return lines_[depthOf(cell)][cell.column]; }

    /// In the family's nearest row, the last cell that is not to the right of `point`.
    Cell cellLeftOf(Vec2 point, typeArrContainerBall family) const {
        const Vec2 origin = kOrigins[family];
        return {static_cast<int>(std::floor((origin.y + shift_ - point.y) / (2 * kDistanceRow) + 0.5f)),
                static_cast<int>(std::floor((point.x - origin.x) / kDistanceColumn)), family};
    }
    bool touches(Vec2 point, Cell cell, float reach) const {
        return holds(cell) && (point - position(cell)).lengthSquared() <= reach * reach;
    }
    int countInRow(int row, typeArrContainerBall family) const;
    bool isBehindFullRow(Cell cell) const;
    void setRows(std::array<int, 2> rows);

    std::vector<Line> lines_;
    std::array<int, 2> rows_ = kScreenRows;
    float shift_ = 0;
};

}  // namespace tarvel::pomzo
