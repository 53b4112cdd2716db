/*
 * Weighs the video offer before the advertisement at each stage start. When the offer wins, the
 * function returns at once, so the advertisement's counter is neither tested nor raised by that
 * start.
 */
#include "tracel/rules/AdCadence.h"

namespace tarvel::tracel {
namespace {

/// The counts between which a coin decides: never before the first, always from the second.
struct Window {
    int earliest;
    int latest;
};

constexpr Window kVideoWindow{4, 8};
constexpr Window kFirstPackAdWindow{2, 4};
constexpr Window kLaterPackAdWindow{1, 4};
constexpr int kBeginnerStages = 25;
constexpr int kBeginnerAdInterval = 5;

// The coin is drawn only once the count has reached `earliest`. With {4, 8}, counts 0 to 3 fail, 4
// to 7 hang on the coin, and 8 passes whatever the coin shows.
bool isDue(int count, Window window, Random& random) {
    return count >= window.earliest && (random.below(2) == 0 || count >= window.latest);
}

bool isAdDue(int count, int pack, int stage, Random& random) {
    if (count == 0) return true;
    if (pack > 0) return isDue(count, kLaterPackAdWindow, random);
    if (stage < kBeginnerStages) return count >= kBeginnerAdInterval;
    return isDue(count, kFirstPackAdWindow, random);
}

}  // namespace

Interruption AdCadence::startStage(int pack, int stage, Random& random) {
    if (isDue(mCountEnableShowWatchVideo, kVideoWindow, random)) {
        mCountEnableShowWatchVideo = 1;
        return Interruption::VideoOffer;
    }
    ++mCountEnableShowWatchVideo;

    if (isAdDue(mCountEnableShowAdFull, pack, stage, random)) {
        // Back to 1, not 0: `isAdDue` accepts a count of 0 outright, so the next start could bring
        // another advertisement.
        mCountEnableShowAdFull = 1;
        return Interruption::FullScreenAd;
    }
    ++mCountEnableShowAdFull;
    return Interruption::None;
}

}  // namespace tarvel::tracel
