// The cells of the ten-by-ten board, and the steps between them.
#pragma once

#include <array>
#include <cstddef>

namespace tarvel::zirna {

inline constexpr int kBoardSide = 10;
inline constexpr int kCellCount = kBoardSide * kBoardSide;

/// Column 0 is at the left and row 0 at the bottom.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    constexpr Cell operator-() const { return {-column, -row}; }
    constexpr bool operator==(const Cell&) const = default;

    /// Counts column by column, upwards within a column.
    constexpr int number() const { return column * kBoardSide + row; }
};

constexpr bool checkIndexValid(Cell cell) {
    return cell.column >= 0 && cell.column < kBoardSide && cell.row >= 0 && cell.row < kBoardSide;
}

/// One value for each cell of the board.
template <class T>
class Grid {
public:
    constexpr T& operator[](Cell cell) { return values_[static_cast<std::size_t>(cell.number())]; }
    constexpr const T& operator[](Cell cell) const {
        return values_[static_cast<std::size_t>(cell.number())];
    }
    constexpr bool operator==(const Grid&) const = default;

private:
    std::array<T, kCellCount> values_{};
};

/// Every cell, in the order of their numbers.
inline constexpr std::array<Cell, kCellCount> kAllCells = [] {
    std::array<Cell, kCellCount> cells;
    int number = 0;
    for (Cell& cell : cells) {
        cell = {number / kBoardSide, number % kBoardSide};
        ++number;
    }
    return cells;
}();

}  // namespace tarvel::zirna
