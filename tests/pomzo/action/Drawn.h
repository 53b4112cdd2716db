// Small action puzzles for tests, drawn in the notation of the level sources.
#pragma once

#include <string_view>

#include "pomzo/action/rules/ActionLevelText.h"

namespace tarvel::pomzo {

inline ActionLevel drawnLevel(std::string_view rows, int shots = 10) {
    return {.shots = shots, .balls = parseActionRows(rows).value()};
}

/// The cell in the given line of such a drawing, counted from 0.
constexpr Cell cellAt(int line, int column) {
    return {line / 2, column, kFamilies[line % 2]};
}

/// A chain down column 5, red and blue by turns.
inline std::string chainOf(int lines) {
    std::string rows;
    for (int line = 0; line < lines; ++line) rows += line % 2 == 0 ? ".....0/" : ".....1/";
    return rows;
}

}  // namespace tarvel::pomzo
