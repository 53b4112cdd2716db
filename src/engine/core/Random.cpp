/*
 * Builds the one shared generator on first use, with seed 1.
 */
#include "engine/core/Random.h"

namespace tarvel {

Random& sharedRandom() {
    static Random random;
    return random;
}

}  // namespace tarvel
