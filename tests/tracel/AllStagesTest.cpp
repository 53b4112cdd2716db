/*
 * Plays each pack from its first stage to its last through the real screens, one test for each
 * pack, with the stage's own hints as the solution.
 */
#include "TracelTest.h"

namespace tarvel::tracel {
namespace {

class EveryStage : public TracelTest, public testing::WithParamInterface<int> {};

TEST_P(EveryStage, IsSolvedByDraggingAlongItsHints) {
    const int pack = GetParam();
    app.open("tracel-stage", {pack, 1});
    for (int stage = 1; stage <= kStagesPerPack; ++stage) {
        SCOPED_TRACE(stageFilePath(pack, stage));
        ASSERT_EQ(screen(), "GameScene_Tracel");
        for (const char* dismissal : {"OK", "Cancel"}) {
            if (showsText(dismissal)) press(dismissal);
        }
        app.wait(0.1f);

        solve();
        ASSERT_TRUE(game().stroke().isSolved());
        app.wait(1.5f);
        // After the last stage there is nothing to continue to, and the level screen appears
        // without a tap.
        if (stage < kStagesPerPack) press(kContinue);
    }
    EXPECT_EQ(screen(), "LevelScene_Tracel");
    EXPECT_EQ(solvedCounts()[pack - 1], kStagesPerPack);
}

// Packs count from 1 and Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Packs, EveryStage, testing::Range(1, kPackCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvel::tracel
