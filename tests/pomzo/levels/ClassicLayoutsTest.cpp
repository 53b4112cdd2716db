/*
 * Pins down the classic layouts: how a drawing is read into placements, what holds for the whole
 * set, and how certain levels look ball by ball. The order of the placements matters as well as
 * their cells, because the list of colours in play follows it. Most checks therefore compare whole
 * vectors, and the exceptions, levels 15 and 476, are written into the expectations. Figures about
 * the set as a whole come from the census.
 */
#include "pomzo/levels/ClassicLayouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "levels/pomzo/classic/Census.h"
#include "pomzo/rules/ClassicBoard.h"

namespace tarvel::pomzo::levels {
namespace {

using testing::ElementsAre;

/// The rows are separated by spaces.
std::vector<Placement> ballsOf(std::string rows) {
    std::ranges::replace(rows, ' ', '\n');
    return readLayout(rows);
}

// The order of a drawing read from the top: the family decides before the column, so {0, 3,
// ARR_ONE} comes before {0, 1, ARR_TWO}.
bool comesFirst(const Placement& a, const Placement& b) {
    return std::tie(a.cell.row, a.cell.family, a.cell.column) <
           std::tie(b.cell.row, b.cell.family, b.cell.column);
}

// Each colour appears once, in the order of its first ball. The begin and end come from two calls
// of list(), which must therefore refer to the same storage.
std::vector<int> coloursInPlay(const std::vector<Placement>& balls) {
    ColoursInPlay colours;
    for (const Placement& ball : balls) colours.add(ball.colour);
    return {colours.list().begin(), colours.list().end()};
}

// Blank lines take up no row, so ". . 7" is the third line and its 7 lands in row 1 of ARR_ONE.
// After the plus the count restarts, and the 5 on the second line from there lands in row 0 of
// ARR_TWO.
TEST(ClassicLayouts, ADrawingIsReadRowByRowAndAPlusGoesBackToTheTop) {
    EXPECT_THAT(readLayout("\n. 4 . 0\n . . .\n\n. . 7\n 1\n+\n. .\n . 5\n"),
                ElementsAre(Placement{{0, 1, ARR_ONE}, 4}, Placement{{0, 3, ARR_ONE}, 0},
                            Placement{{1, 2, ARR_ONE}, 7}, Placement{{1, 0, ARR_TWO}, 1},
                            Placement{{0, 1, ARR_TWO}, 5}));
}

TEST(ClassicLayouts, ANumberThatNamesNoLevelHasNoBalls) {
    for (const int level : {0, -1, 511}) EXPECT_TRUE(classicLayout(level).empty()) << level;
}

TEST(ClassicLayouts, EveryBallHasACellOfItsOwnAndTheyArePlacedFromTheTop) {
    for (int level = 1; level <= kClassicLayoutCount; ++level) {
        const std::vector<Placement> balls = classicLayout(level);
        BallGrid grid = ClassicBoard().grid();
        for (const Placement& ball : balls) {
            // The cell must be asked about before the ball is placed in it, or it would always be
            // found taken. Row 4 is the last one allowed, which makes ten drawn lines; level 28
            // fills them all.
            EXPECT_TRUE(ball.cell.row < 5 && !grid.holds(ball.cell) && grid.place(ball)) << "level " << level;
        }
        EXPECT_EQ(std::ranges::is_sorted(balls, comesFirst), level != 15) << "level " << level;
    }
}

TEST(ClassicLayouts, Level15GoesBackForItsLastNineBallsWithoutChangingTheFeed) {
    std::vector<Placement> balls = classicLayout(15);
    // is_sorted_until() stops at the first ball that breaks the order, so the distance from there
    // to the end is the number of balls that were added after going back to the top.
    EXPECT_EQ(balls.end() - std::ranges::is_sorted_until(balls, comesFirst), 9);
    const std::vector<int> colours = coloursInPlay(balls);
    // The colours were listed before this sort, so the comparison shows that the late balls bring
    // no colour forward or back in the list.
    std::ranges::sort(balls, comesFirst);
    EXPECT_EQ(coloursInPlay(balls), colours);
}

TEST(ClassicLayouts, TheLandmarkLevelsAreAsDrawn) {
    // Lines of ten and nine cells alternate, starting with ten. The dots before a ball set its
    // column, so they cannot be trimmed.
    const std::pair<int, std::string> landmarks[] = {
        {1, ".44661133. .4466113. .11334466. .1334466."},
        {12, ".1......3. .3.....1. .1......3. .3.....1. .1......3. .3.....1. .1......3. .3.....1."},
        {27, "....55.... ....3.... ....2..... ....0.... ....1..... ....6.... ....5..... ....3...."},
        {28,
         "....72.... ...7100.. ....720... ..7777... ..77722... .777222.. ..77222... ..77700.. ...00..... "
         "....1...."},
        {41,
         ".31277213. .3127213. .63122136. .6312136. .56311365. .5631365. .45633654. .4563654. .04566540."},
        {70, ".43065243. .5243065. .33066233."},
        {110, ".4...6..3. .73..4.7. ...0.2.3.. .0.60.1.. .513124.3."},
        {279, ".42....67. .1055503. .42....67. .1500053. .42....67. .1744473. .42....67."},
        {295,
         "...7777... ..73437.. ..737737.. ..73437.. ...7777... ...1.1... ...1111... ...666... ....11...."},
        {300,
         "..653.356. .3636363. .363.636.. .63.36.6. ..6.6.6.6. .36.63.3. .353.653.. .66.33.6. ..6535353."},
        {317, "...3001... ...351... ....36.... ....1.... ....6..... ....4.... ....0..... ....5...."},
        {331,
         ".56377365. .5637365. .45633654. .4363634. .04566540. .0456540. .00455407. .4045403. .15044061."},
        {341, "....25.... ...562... ...6256... ..25625.. ..562562.. .6256256. .25625625. .6256256."},
        {362,
         "...04..... ...6..... ..3157.... ...3..... ...57..... ...4..... ...65..... ...0.3... ...412...."},
        {506, ".....0335. .7037055. .03703703. .7037032. ...503203. .07.3232. .....0703. ....73370"},
    };
    for (const auto& [level, rows] : landmarks)
        EXPECT_EQ(classicLayout(level), ballsOf(rows)) << "level " << level;
    EXPECT_EQ(classicLayout(476), classicLayout(279));
    // Read from the top, 3001 gives 3, 0, 1, then 351 adds 5, and the 6 and the 4 follow further
    // down.
    EXPECT_THAT(coloursInPlay(classicLayout(317)), ElementsAre(3, 0, 1, 5, 6, 4));
}

TEST(ClassicLayouts, TheLandmarkLevelsGrowOutOfEarlierOnes) {
    const struct {
        int level, added, recoloured;
    } cases[] = {{279, 4, 0}, {295, 2, 0}, {300, 4, 0}, {317, 3, 1}, {331, 0, 2}, {341, 4, 0}, {506, 5, 0}};
    const Census census = Census::ofGame();
    for (const auto& [level, added, recoloured] : cases) {
        const Change& change = census.traits(level).change;
        // Nothing may be dropped, so the balls of the earlier level all keep their cells. Level
        // 331 adds none and only changes the colour of two.
        EXPECT_EQ(std::tuple(change.added, change.dropped, change.recoloured),
                  std::tuple(added, 0, recoloured))
            << "level " << level;
    }
}

TEST(ClassicLayouts, NoLevelIsAnotherMovedSideways) {
    std::map<std::vector<std::array<int, 4>>, int> firstLevelOf;
    for (int level = 1; level <= kClassicLayoutCount; ++level) {
        const std::vector<Placement> balls = classicLayout(level);
        std::vector<std::array<int, 4>> picture;
        // Columns are taken relative to the first ball, so balls in columns 2 and 4 give the same
        // picture as balls in 5 and 7. Row and family stay absolute: a layout moved down counts as
        // a different one.
        for (const auto& [cell, colour] : balls)
            picture.push_back({cell.row, cell.family, cell.column - balls.front().cell.column, colour});
        // try_emplace() leaves an existing entry alone, so the result is the first level with that
        // picture. That is the level itself unless it repeats an earlier one.
        EXPECT_EQ(firstLevelOf.try_emplace(picture, level).first->second, level == 476 ? 279 : level);
    }
}

TEST(ClassicLayouts, EveryExactFigureIsMet) {
    for (const Census::Reading& reading : Census::ofGame().readings()) {
        EXPECT_TRUE(!reading.figure->exact || reading.miss() == 0) << reading.describe();
    }
}

}  // namespace
}  // namespace tarvel::pomzo::levels
