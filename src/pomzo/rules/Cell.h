// Cells of the hexagonal grid, which is made of two interleaved families of rows, and which cells touch.
#pragma once

#include <array>
#include <compare>

namespace tarvel::pomzo {

/// The cells of family two sit half a column to the right of those of family one.
enum typeArrContainerBall { ARR_ONE = 0, ARR_TWO = 1 };

inline constexpr std::array kFamilies{ARR_ONE, ARR_TWO};

constexpr typeArrContainerBall otherFamily(typeArrContainerBall family) {
    return family == ARR_ONE ? ARR_TWO : ARR_ONE;
}

/// Red, blue, yellow, purple, pink, green, cyan and light green, in this order.
inline constexpr int kColourCount = 8;

/// The row is counted within the family, from the top.
struct Cell {
    int row = 0;
    int column = 0;
    typeArrContainerBall family = ARR_ONE;

    // NOLINTNEXTLINE(modernize-use-nullptr): it means the 0 in the comparisons that the compiler writes.
    constexpr auto operator<=>(const Cell&) const = default;
};

struct Placement {
    Cell cell;
    int colour = 0;

    constexpr bool operator==(const Placement&) const = default;
};

/// The six cells around one cell. They may lie outside the grid.
struct Neighbours {
    Cell left, right, upperLeft, upperRight, lowerLeft, lowerRight;

    /// `top` is the family whose row 0 is the top row.
    constexpr Neighbours(Cell cell, typeArrContainerBall top)
        : left{cell.row, cell.column - 1, cell.family}, right{cell.row, cell.column + 1, cell.family} {
        const typeArrContainerBall other = otherFamily(cell.family);
        const int above = cell.family == top ? cell.row - 1 : cell.row;
        const int leftColumn = cell.family == ARR_ONE ? cell.column - 1 : cell.column;
        upperLeft = {above, leftColumn, other};
        upperRight = {above, leftColumn + 1, other};
        lowerLeft = {above + 1, leftColumn, other};
        lowerRight = {above + 1, leftColumn + 1, other};
    }

    // The order of these lists decides the order in which balls fall, and so which draws each one gets.
    constexpr std::array<Cell, 2> side() const { return {left, right}; }
    constexpr std::array<Cell, 2> upper() const { return {upperLeft, upperRight}; }
    constexpr std::array<Cell, 2> lower() const {
        return left.family == ARR_ONE ? std::array{lowerRight, lowerLeft} : std::array{lowerLeft, lowerRight};
    }
    constexpr std::array<Cell, 6> all() const {
        const auto [first, second] = lower();
        return {left, right, upperLeft, upperRight, first, second};
    }
};

}  // namespace tarvel::pomzo
