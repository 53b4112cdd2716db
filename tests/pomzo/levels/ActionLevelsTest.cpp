/*
 * Holds the baked action levels to their design rules as a set, replays a recorded win of each by
 * touches, and lets a solver play the first thirty. Small drawn levels show that the rules do find
 * faults. The replays run on the real scene, so they wait for its state between moves and read the
 * stars from the saved progress.
 */
#include "ReplayTest.h"
#include "levels/pomzo/action/DesignRules.h"
#include "levels/pomzo/action/Trials.h"
#include "pomzo/action/play/ActionPuzzleScene_Pomzo.h"
#include "pomzo/action/rules/ActionLevelText.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/popup/PopupLayer_Pomzo.h"

namespace tarvel::pomzo::levels::action {
namespace {

using testing::ElementsAre;

ActionLevel bakedLevel(int number) {
    return readActionLevel(assets().readPropertyList(actionLevelPath(number)).value()).value();
}

using ActionDesign = AppTest;

TEST_F(ActionDesign, EveryLevelKeepsTheRulesAndManyLaterOnesGlide) {
    Levels levels;
    int gliding = 0;
    for (int number = 1; number <= kActionLevelCount; ++number) {
        levels[number] = bakedLevel(number);
        gliding +=
            std::ranges::any_of(levels[number].balls, [](const auto& ball) { return ball.cell.row >= 6; });
    }
    EXPECT_THAT(faultsOf(levels), testing::IsEmpty());
    EXPECT_GT(gliding, kActionLevelCount / 4);
}

TEST_F(ActionDesign, TheRulesCatchABadLevel) {
    const auto level = [](const char* rows) { return ActionLevel{10, parseActionRows(rows).value()}; };
    EXPECT_THAT(faultsOf({{1, level("0011X/..../..2")}}),
                ElementsAre("level 1 has a ball that does not hang from the top row", "level 1 has no bird",
                            "level 1 has a kind of ball before its lesson"));
    // The second level is the first with 0 turned into 5 and 1 into 3: new colours alone do not
    // make a new level.
    EXPECT_THAT(faultsOf({{1, level("001B")}, {2, level("553B")}}),
                ElementsAre("level 2 is too like level 1"));
}

class ActionWins : public ReplayTest {
protected:
    // Gives up after 3000 frames without failing, so a stuck scene cannot hang the run; the checks
    // that follow must notice.
    void waitUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame) app.frames(1);
    }
};

TEST_P(ActionWins, EarnThreeStarsByTouches) {
    for (const RecordedWin& win : shardOf("action-wins.txt")) {
        SCOPED_TRACE(testing::Message() << "level " << win.level);
        open("pomzo-action", win);
        const auto* board = nodeOf<TargetBallActionPuzzle_Pomzo>();
        for (const Move move : win.moves) {
            // make() may return while the board still glides, and a shot at a moving board could
            // land elsewhere than in the recorded game.
            waitUntil([&] { return !ManagerGame_Pomzo::isFinishedGame && !board->isGliding(); });
            make(move, kActionGunPosition);
        }
        const auto stars = [&] {
            return ManagerGame_Pomzo::loadCountStarWithLevelActionPuzzle(win.level - 1);
        };
        waitUntil([&] { return scene()->childWithTag(PopupLayer_Pomzo::kTag) != nullptr; });
        app.wait(1);
        EXPECT_EQ(stars(), 3);
    }
}

// The parameters are 1, 11, 21 and so on, ten levels each. A level count that is no multiple of
// ten would make the last shard ask for levels past the end.
INSTANTIATE_TEST_SUITE_P(From, ActionWins,
                         testing::Range(1, kActionLevelCount + 1, ReplayTest::kLevelsPerShard),
                         testing::PrintToStringParamName());

class GentlePuzzles : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(GentlePuzzles, AreWonByTheFairSolverThreeTimesInFive) {
    for (int number = GetParam(); number < GetParam() + 5; ++number) {
        const ActionLevel level = bakedLevel(number);
        EXPECT_GE(Trials(level, 5, 1000).shareWith(1, level.shots), 0.6) << "level " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(From, GentlePuzzles, testing::Range(1, 31, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvel::pomzo::levels::action
