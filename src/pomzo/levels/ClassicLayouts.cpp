/*
 * Turns the text drawings of the levels into lists of balls, in drawing order, so a later ball may
 * name a cell already used.
 */
#include "pomzo/levels/ClassicLayouts.h"

#include <iterator>

namespace tarvel::pomzo {
namespace {

constexpr std::string_view LevelLayoutTable_Pomzo[] = {
#include "pomzo/levels/LevelLayoutTable_Pomzo.inc"
};
static_assert(std::size(LevelLayoutTable_Pomzo) == kClassicLayoutCount);

}  // namespace

std::vector<BallPlacement_Pomzo> classicLayout(int level) {
    if (level < 1 || level > kClassicLayoutCount) return {};
    return readLayout(LevelLayoutTable_Pomzo[level - 1]);
}

std::vector<BallPlacement_Pomzo> readLayout(std::string_view drawing) {
    std::vector<BallPlacement_Pomzo> placements;
    int line = 0;
    int column = 0;
    for (const char mark : drawing) {
        if (mark == '+') {
            line = column = 0;
        } else if (mark == '\n' && column > 0) {
            // A line break counts only after a cell, so blank lines do not shift the rows.
            ++line;
            column = 0;
        } else if (mark == '.') {
            ++column;
        } else if (mark >= '0' && mark <= '9') {
            placements.push_back({{line / 2, column++, kFamilies[line % 2]}, mark - '0'});
        }
    }
    return placements;
}

}  // namespace tarvel::pomzo
