/*
 * Copies the current level's drawing onto the board, ball by ball and with no match test.
 */
#include "pomzo/levels/LevelGamePuzzle_Pomzo.h"

#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo {

static_assert(kClassicLayoutCount == kClassicLevelCount);

void LevelGamePuzzle_Pomzo::initLevelGamePuzzle_Pomzo(GridBoard* board) {
    targetBall = board;
    // The stored level counts from 0, the layouts from 1.
    InitLevelGamePuzzle_Pomzo(ManagerGame_Pomzo::mLevelGamePlay + 1);
}

void LevelGamePuzzle_Pomzo::InitLevelGamePuzzle_Pomzo(int level) {
    // The layouts assume ARR_ONE on top, so the grid must too.
    targetBall->InitBallWithTypeArr(ARR_ONE);
    for (const auto& [cell, colour] : classicLayout(level)) {
        targetBall->InitInitialBallTarget(cell.row, cell.column, cell.family, colour);
    }
}

}  // namespace tarvel::pomzo
