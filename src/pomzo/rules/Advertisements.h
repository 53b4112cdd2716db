// How often a won level brings a full-screen advertisement.
#pragma once

#include "engine/core/Random.h"

namespace tarvel::pomzo {

/// Counts a win. The first two since the last advertisement bring none, the next two bring one at odds of
/// one in three, and the fifth always does.
inline bool countWinForAd(int& wins, Random& random) {
    if (++wins <= 2) return false;
    if (random.below(3) != 0 && wins < 5) return false;
    wins = 0;
    return true;
}

}  // namespace tarvel::pomzo
