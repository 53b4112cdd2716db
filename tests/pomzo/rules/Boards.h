// Small boards for tests, drawn in the row notation of the classic layouts.
#pragma once

#include <ostream>
#include <string_view>

#include "pomzo/levels/ClassicLayouts.h"
#include "pomzo/rules/BallGrid.h"

namespace tarvel::pomzo {

/// The cell in a line of a drawing, where family one is on top.
constexpr Cell cellAt(int line, int column) {
    return {line / 2, column, line % 2 == 0 ? ARR_ONE : ARR_TWO};
}

inline void layOut(BallGrid& grid, std::string_view drawing) {
    for (const Placement& ball : readLayout(drawing)) grid.place(ball);
}

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << (cell.family == ARR_ONE ? "one(" : "two(") << cell.row << ", " << cell.column << ")";
}

}  // namespace tarvel::pomzo
