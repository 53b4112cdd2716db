// One ball of a classic level's starting cluster.
#pragma once

#include "pomzo/levels/RowFamily.h"

namespace tarvel::pomzo {

struct BallPlacement_Pomzo {
    int row = 0;  ///< Within its family, from the top.
    int column = 0;
    typeArrContainerBall family = ARR_ONE;
    int colour = 0;

    bool operator==(const BallPlacement_Pomzo&) const = default;
};

}  // namespace tarvel::pomzo
