/*
 * Plays the recorded classic wins by touches on the real scene and expects three stars for each,
 * then has a solver play the first thirty levels. A replay checks the starting balls, makes its
 * moves one by one on a resting board, and reads the saved stars at the end.
 */
#include "ReplayTest.h"
#include "levels/pomzo/classic/Rating.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/grid/GridBoard.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {
namespace {

using ClassicWins = ReplayTest;

TEST_P(ClassicWins, EarnThreeStarsByTouches) {
    for (const RecordedWin& win : shardOf("classic-wins.txt")) {
        SCOPED_TRACE(testing::Message() << "level " << win.level);
        open("pomzo-classic", win);
        GridBoard* board = nodeOf<GridBoard>();
        // Compared in any order, since only the cells and colours matter here. On a different
        // board the recorded moves would mean nothing.
        ASSERT_THAT(board->grid().balls(), testing::UnorderedElementsAreArray(classicLayout(win.level)));

        for (const Move move : win.moves) {
            // A game that ends with moves left over has already strayed from the recording.
            ASSERT_FALSE(ManagerGame_Pomzo::isFinishedGame);
            make(move, kGunPosition);
            // A board that has begun to descend is waited for.
            for (float height = 1; std::exchange(height, board->position().y) != board->position().y;)
                app.frames(2);
        }
        EXPECT_EQ(ManagerGame_Pomzo::loadCountStarWithLevel(win.level - 1), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(From, ClassicWins,
                         testing::Range(1, kClassicLayoutCount + 1, ReplayTest::kLevelsPerShard),
                         testing::PrintToStringParamName());

using GentleLevels = testing::TestWithParam<int>;

TEST_P(GentleLevels, AreWonByTheFairSolverThreeTimesInFive) {
    for (int level = GetParam(); level < GetParam() + 5; ++level) {
        // Five games a level, so three wins are the three in five.
        EXPECT_GE(playFairly(level, 5).wins.size(), 3u) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(From, GentleLevels, testing::Range(1, 31, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvel::pomzo::levels
