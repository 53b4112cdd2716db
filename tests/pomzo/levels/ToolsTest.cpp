/*
 * Tests the tools behind the classic levels: the census that measures the set, the composer that
 * improves it, the text form of recorded wins, and the rating that searches for a win. Results are
 * checked by a second route where there is one, such as a fresh count, a round trip through text
 * or a replay on the bare rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/pomzo/classic/Composer.h"
#include "levels/pomzo/classic/Rating.h"
#include "pomzo/levels/ClassicLayouts.h"
#include "pomzo/rules/ClassicGame.h"

namespace tarvel::pomzo::levels {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::vector<std::string> describe(Census& census, bool onlyExactMisses) {
    std::vector<std::string> lines;
    for (const Census::Reading& reading : census.readings()) {
        if (!onlyExactMisses || (reading.figure->exact && reading.miss() > 0))
            lines.push_back(reading.describe());
    }
    return lines;
}

TEST(Census, NoticesALayoutThatBreaksARule) {
    Census census = Census::ofGame();
    const auto missesWith = [&](int level, const Layout& layout) {
        // Works on a copy, so each case changes just one level of the game's own set.
        Census changed = census;
        changed.set(level, layout);
        return describe(changed, true);
    };
    // The empty second line leaves the lower 1 with nothing to hang from. In the next case the
    // first ball sits in column 0.
    EXPECT_THAT(missesWith(31, Layout(readLayout(".1\n.\n.1"))), Contains(HasSubstr("do not hang")));
    EXPECT_THAT(missesWith(31, Layout(readLayout("11"))), Contains(HasSubstr("outermost")));
    EXPECT_THAT(missesWith(31, census.layout(32)), Contains(HasSubstr("identical")));
    // Exchanging the colours keeps the cells, so the layout is no longer identical to level 32 but
    // still has its shape.
    EXPECT_THAT(missesWith(31, census.layout(32).exchanged()), Contains(HasSubstr("cells of another")));
    EXPECT_THAT(missesWith(341, census.layout(341).exchanged()), Contains(HasSubstr("rework from")));
    EXPECT_THAT(missesWith(31, census.layout(362)), Contains(HasSubstr("within eight cells")));
}

TEST(Composer, ImprovesTheSetAndItsRunningFiguresAreThoseOfAFreshCount) {
    const Drawings drawings("level 2\n. 1 2\n\n# Two shapes\n. 0 0 0\n . 0 0\n\n. . . 3 4\n . . . 4\n");
    Composer composer(drawings, 1);
    const double before = composer.census().shortfall().exact;
    composer.anneal(2);
    EXPECT_LT(composer.census().shortfall().exact, before);
    EXPECT_THAT(composer.table(), HasSubstr("// Level 2\nR\"(\n. 1 2\n)\","));

    // The composer keeps its figures up to date while it changes levels. Setting all its layouts
    // in a new census must give the same lines, or those running figures have drifted.
    Census fresh;
    for (int level = 1; level <= kClassicLayoutCount; ++level)
        fresh.set(level, composer.census().layout(level));
    EXPECT_EQ(describe(composer.census(), false), describe(fresh, false));
}

TEST(RecordedWins, AreReadBackAsWrittenAndABadLineIsRefused) {
    const std::vector<RecordedWin> wins{{1, 7, {{false, -61.5f}, {true, 0.75f}}}, {2, 1, {{true, -3}}}};
    // The aims are all exact in binary, so they can be compared for equality after the trip
    // through text.
    EXPECT_EQ(readWins(writeWins(wins)), wins);
    for (const char* text : {"1", "1 1 s", "1 1 12 left"}) EXPECT_EQ(readWins(text), std::nullopt) << text;
}

TEST(Rating, AGoodGameEarnsThreeStarsAndTheSearchFindsOne) {
    const Rating rating = rate(27, 10);
    const auto earning = [&](int stars) {
        return std::ranges::count(rating.plays.wins, stars,
                                  [&](int shots) { return rating.goals.starsFor(shots); });
    };
    EXPECT_GT(earning(3), 0);
    EXPECT_GT(earning(2), earning(1));

    ASSERT_TRUE(rating.win);
    // One generator serves both the setup and the shots, as the draws must come in the same order
    // for the win to repeat. Likewise a swap has to precede its shot.
    Random random(rating.win->seed);
    ClassicGame game(classicLayout(27), rating.goals, random);
    for (const Move move : rating.win->moves) {
        if (move.swaps) game.swap();
        game.shoot(tapFor(kGunPosition, move.aim), random);
    }
    EXPECT_EQ(game.board().stars(), 3);
}

}  // namespace
}  // namespace tarvel::pomzo::levels
