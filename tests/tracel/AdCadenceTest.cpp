/*
 * Checks how often the start of a stage is interrupted by an advertisement or a video offer. The
 * gaps are random, so the tests collect those seen over many starts in a set and compare it with
 * the whole expected range.
 */
#include "tracel/rules/AdCadence.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvel::tracel {
namespace {

/// Every number of starts seen from one interruption of a kind to the next. A start that offers a video does
/// not count towards an advertisement.
std::set<int> gapsBetween(Interruption kind, int pack, int stage) {
    Random random;
    AdCadence cadence;
    std::set<int> gaps;
    int starts = 0;
    bool seen = false;
    for (int i = 0; i < 2000; ++i) {
        const Interruption interruption = cadence.startStage(pack, stage, random);
        // A start with an offer counts only when offers are being measured. An advertisement, two
        // plain starts and another advertisement make a gap of 3.
        if (interruption == kind || interruption != Interruption::VideoOffer) ++starts;
        if (interruption != kind) continue;
        // The first interruption only sets the point to count from.
        if (seen) gaps.insert(starts);
        seen = true;
        starts = 0;
    }
    return gaps;
}

TEST(AdCadence, AdvertisementsAreRarestForBeginners) {
    EXPECT_EQ(gapsBetween(Interruption::FullScreenAd, 0, 24), (std::set{5}));
    EXPECT_EQ(gapsBetween(Interruption::FullScreenAd, 0, 25), (std::set{2, 3, 4}));
    EXPECT_EQ(gapsBetween(Interruption::FullScreenAd, 1, 0), (std::set{1, 2, 3, 4}));
    EXPECT_EQ(gapsBetween(Interruption::VideoOffer, 0, 0), (std::set{4, 5, 6, 7, 8}));
}

TEST(AdCadence, ARunOpensWithAnAdvertisementAndOffersAVideoFromItsFifthToItsNinthStart) {
    Random random;
    std::set<int> firstOffers;
    for (int run = 0; run < 300; ++run) {
        AdCadence cadence;
        ASSERT_EQ(cadence.startStage(0, 0, random), Interruption::FullScreenAd);
        // The start above was the first, and the gap of 4 to 8 starts counts from there, which
        // gives 5 to 9.
        int start = 2;
        while (cadence.startStage(0, 0, random) != Interruption::VideoOffer) ++start;
        firstOffers.insert(start);
    }
    EXPECT_EQ(firstOffers, (std::set{5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace tarvel::tracel
