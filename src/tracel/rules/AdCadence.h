// Decides, at each start of a stage, whether an advertisement or the offer of a video comes first.
#pragma once

#include "engine/core/Random.h"

namespace tarvel::tracel {

enum class Interruption { None, FullScreenAd, VideoOffer };

/// Both counters count stage starts in a row, and are 0 after a pick in the stage grid.
struct AdCadence {
    int mCountEnableShowAdFull = 0;
    int mCountEnableShowWatchVideo = 0;

    /// Pack and stage count from 0.
    Interruption startStage(int pack, int stage, Random& random);
};

}  // namespace tarvel::tracel
