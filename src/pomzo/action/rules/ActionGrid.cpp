#include "pomzo/action/rules/ActionGrid.h"

#include <algorithm>

#include "pomzo/rules/Snap.h"

namespace tarvel::pomzo {

std::vector<ActionLevel::Ball> ActionGrid::balls() const {
    std::vector<ActionLevel::Ball> found;
    found.reserve(lines_.size() * kActionColumns);
    for (typeArrContainerBall family : kFamilies) {
        for (Cell cell{0, 0, family}; cell.row < rows(family); ++cell.row) {
            for (cell.column = 0; cell.column < kActionColumns; ++cell.column) {
                if (holds(cell)) found.push_back({cell, at(cell)});
            }
        }
    }
    return found;
}

std::vector<Cell> ActionGrid::getBallAround(Cell cell) const {
    const auto [left, right, upperLeft, upperRight, lowerLeft, lowerRight] = Neighbours(cell, topFamily());
    std::vector<Cell> around{left, right, upperLeft, upperRight, lowerLeft, lowerRight};
    std::erase_if(around, [this](Cell neighbour) { return !holds(neighbour); });
    return around;
}

void ActionGrid::put(Cell cell, Item item) {
    if (!contains(cell)) lines_.resize(depthOf(cell) + 1);
    slot(cell) = {item};
}

void ActionGrid::addRowTargetOneOrTwo(Cell cell) {
    std::array grown = rows_;
    grown[cell.family] = std::max(grown[cell.family], cell.row + 1);
    setRows(grown);
}

void ActionGrid::handleMoveDownTargetBall() {
    std::array used = rows_;
    bool shrinks = false;
    for (typeArrContainerBall family : kFamilies) {
        while (used[family] > 1 && countInRow(used[family] - 1, family) == 0) --used[family];
        shrinks = shrinks || rows(family) > std::max(used[family], kScreenRows[family]);
    }
    if (shrinks) setRows(used);
}

void ActionGrid::setRows(std::array<int, 2> rows) {
    rows_ = rows;
    const int extraOne = rows[ARR_ONE] - kScreenRows[ARR_ONE];
    const int extraTwo = rows[ARR_TWO] - kScreenRows[ARR_TWO];
    shift_ = kDistanceRow * static_cast<float>(std::max(extraOne + extraTwo, 0));
}

int ActionGrid::countInRow(int row, typeArrContainerBall family) const {
    int count = 0;
    for (int column = 0; column < kActionColumns; ++column) count += holds({row, column, family}) ? 1 : 0;
    return count;
}

bool ActionGrid::isBehindFullRow(Cell cell) const {
    for (int row = cell.row + 1; row < rows(cell.family); ++row) {
        if (countInRow(row, cell.family) == kActionColumns) return true;
    }
    return false;
}

bool ActionGrid::anyBallWithin(Vec2 point, float reach) const {
    for (typeArrContainerBall family : kFamilies) {
        const Cell near = cellLeftOf(point, family);
        for (int row = near.row - 1; row <= std::min(near.row + 1, rows(family) - 1); ++row) {
            for (int column = near.column - 1; column <= near.column + 2; ++column) {
                if (touches(point, {row, column, family}, reach)) return true;
            }
        }
    }
    return false;
}

std::optional<Cell> ActionGrid::snapBeside(Cell touched, Vec2 shot) const {
    for (Cell cell : snapCandidates(touched, topFamily(), position(touched), shot, false)) {
        if (cell.column == kActionColumns) {
            // Beyond the right wall, only a shot that is on its way up gives way to the last column.
            if (depthOf(cell) >= depthOf(touched)) continue;
            --cell.column;
        }
        if (!holds(cell)) return cell;
    }
    return std::nullopt;
}

std::optional<Cell> ActionGrid::ceilingLandingAt(float x) const {
    Cell cell = cellLeftOf({x + kDistanceColumn / 2, kTop + shift_}, topFamily());
    cell.column = std::clamp(cell.column, 0, kActionColumns - 1);
    return holds(cell) ? std::nullopt : std::optional(cell);
}

}  // namespace tarvel::pomzo
