// Lays a built-in classic level out on the classic board.
#pragma once

#include "pomzo/grid/GridBoard.h"

namespace tarvel::pomzo {

class LevelGamePuzzle_Pomzo {
public:
    /// Lays out the current level on the board, which it does not own.
    void initLevelGamePuzzle_Pomzo(GridBoard* board);
    /// `level` is counted from 1. A number that names no level places nothing.
    void InitLevelGamePuzzle_Pomzo(int level);

private:
    GridBoard* targetBall = nullptr;
};

}  // namespace tarvel::pomzo
