/*
 * Checks the rules of action puzzles on boards drawn as text, without a scene. drawnLevel gives
 * the board its cluster, land puts a ball straight into a cell, and touch asks where a shot at
 * some point would stick. The outcome is read back as a drawing, points, exits and status. In a
 * drawing `/` parts the rows and digits are colours; odd rows sit half a cell to the right, so a
 * ball at (1, 1) touches (0, 1) and (0, 2) above it.
 */
#include "pomzo/action/rules/ActionBoard.h"

#include <gtest/gtest.h>

#include "Drawn.h"

namespace tarvel::pomzo {
namespace {

using Status = ActionBoard::Status;

// Skips flight and contact, so a case can name its landing cell outright; the board fills the
// report through the context it is handed.
ActionReport land(ActionBoard& board, Cell cell, int colour) {
    Random random;
    ActionReport report;
    board.AddBallTarget({cell, colour}, {random, report});
    return report;
}

/// A shot at `offset` from the centre of a cell.
std::optional<Cell> touch(ActionBoard& board, Cell cell, Vec2 offset) {
    Random random;
    ActionReport report;
    const Vec2 shot = board.grid().position(cell) + offset;
    return board.touch(shot, shot, {random, report});
}

std::string rowsOf(const ActionBoard& board) {
    return formatActionRows(board.grid().balls());
}

// A landing plays one effect even where several could apply. The paired cases fix the order paint,
// row, star, bomb, create-same, and put an eater before a match.
TEST(ActionBoard, PlaysEachEffectAndOnlyTheFirstThatApplies) {
    struct Case {
        const char* what;
        const char* before;
        Cell cell;  // Where a red ball lands.
        const char* after;
        int pops, falls;
    };
    // In `100/..W/..2X` the red ball at (1, 1) completes a group of three, and the wood, the 2 and
    // the bomb that hung from it fall: 3 * 20 + 3 * 30 = 150 points. In the paint case both P, the
    // 1 and the eater turn red but the bird does not, and the new red group stays because no match
    // follows.
    const Case cases[] = {
        {"two stick", "01", cellAt(1, 0), "01/0", 0, 0},
        {"three pop and what hung from them falls", "100/..W/..2X", cellAt(1, 1), "1", 3, 3},
        {"a way round the group holds", "100W/..2W", cellAt(1, 1), "1..W/..2W", 3, 0},
        {"wood, bubbles and eater-same are inert", "Wo1/.?", cellAt(1, 0), "Wo1/0?", 0, 0},
        {"an eater comes before a match", "00E", cellAt(1, 1), "00E", 1, 0},
        {"a bomb takes its neighbours", "12W3/1X2/..3/..4", cellAt(2, 1), "1..3", 7, 1},
        {"a match leaves a bomb alone", "00X1", cellAt(1, 1), "..X1", 3, 0},
        {"a row goes with what hung from it", "123W/=1.2/...3", cellAt(2, 0), "123W", 4, 1},
        {"a ball in the row counts once", "123/=.1", cellAt(1, 1), "123", 3, 0},
        {"a star takes the colour and spares specials", "*1W0X0/...2", cellAt(1, 0), ".1W.X/...2", 4, 0},
        {"create-same spreads", "C1", cellAt(1, 0), "C1/C", 0, 0},
        {"eater-same joins the board", "00?1", cellAt(1, 1), "..01", 3, 0},
        {"a fallen eater-same stays one", "00.1/?", cellAt(1, 1), "...1", 3, 1},
        {"paint runs along its chain", "1PPE2/..BX", cellAt(1, 0), "00002/0.BX", 0, 0},
        {"paint before row", "P=12", cellAt(1, 0), "0012/0", 0, 0},
        {"row before star", "1*23/..=1", cellAt(1, 1), "1*23", 3, 0},
        {"star before bomb", "X*12", cellAt(1, 0), "X.12", 2, 0},
        {"bomb before create-same", "CX12", cellAt(1, 0), "...2", 4, 0},
    };
    for (const Case& c : cases) {
        ActionBoard board(drawnLevel(c.before));
        const ActionReport report = land(board, c.cell, 0);
        EXPECT_EQ(rowsOf(board), c.after) << c.what;
        EXPECT_EQ(board.score().points(), 20 * c.pops + 30 * c.falls) << c.what;
        EXPECT_EQ(std::ssize(report.exits), c.pops + c.falls) << c.what;
    }
}

// Colours 3, 4 and 5 match nothing on this board. The three eaten shots and the eater itself pop
// for 20 each, and the 2 that hung from the eater falls for 30.
TEST(ActionBoard, AnEaterDiesOfItsThirdMeal) {
    ActionBoard board(drawnLevel("1E/.2"));
    land(board, cellAt(1, 0), 3);
    land(board, cellAt(1, 0), 4);
    EXPECT_EQ(rowsOf(board), "1E/.2");
    land(board, cellAt(1, 0), 5);
    EXPECT_EQ(rowsOf(board), "1");
    EXPECT_EQ(board.score().points(), 4 * 20 + 30);
}

// The first red ball turns into a create-same ball that keeps its red, so the star removes it
// together with the second shot. The C from the drawing stays.
TEST(ActionBoard, AStarTakesACreateSameBallOfItsColourOnlyIfAShotMadeIt) {
    ActionBoard board(drawnLevel("C1..*1"));
    land(board, cellAt(1, 0), 0);
    land(board, cellAt(1, 4), 0);
    EXPECT_EQ(rowsOf(board), "C1...1");
}

// A ball resting in row 11 would lift the cluster by a row of 37; the shift stays 0 because the
// shot goes with the bomb.
TEST(ActionBoard, ABombBelowTheLastRowTakesTheShotToo) {
    ActionBoard board(drawnLevel(chainOf(10) + ".....X"));
    EXPECT_FALSE(land(board, cellAt(11, 5), 2).stuck);
    EXPECT_EQ(board.grid().shift(), 0);
}

TEST(ActionBoard, SnapsBesideTheTouchedBall) {
    struct Case {
        const char* rows;
        Cell touched;
        Vec2 offset;
        std::optional<Cell> landing;
    };
    // Contact reaches to a distance of 33 and no further. There is no column 11, so at the right
    // edge a shot beside (0, 10) goes to (1, 10) and one to the upper right of (3, 10) to (2, 10),
    // while one to the lower right of (1, 10) finds no cell.
    const Case cases[] = {
        {".....1", cellAt(0, 5), {0, -33}, cellAt(1, 4)},
        {".....1", cellAt(0, 5), {0, -33.1f}, std::nullopt},
        {".....1", cellAt(0, 5), {30, -10}, cellAt(0, 6)},
        {"././.....1", cellAt(2, 5), {-10, 30}, cellAt(1, 4)},
        {"1", cellAt(0, 0), {-5, -5}, cellAt(1, 0)},
        {"..........1", cellAt(0, 10), {25, -5}, cellAt(1, 10)},
        {"./..........1", cellAt(1, 10), {5, -30}, std::nullopt},
        {"./././..........1", cellAt(3, 10), {5, 30}, cellAt(2, 10)},
        // Family one is asked first, and a full row hides those above it.
        {".....1/....1", cellAt(1, 4), {25, 10}, cellAt(1, 5)},
        {".....1/./11111111111", cellAt(0, 5), {0, -20}, std::nullopt},
    };
    for (const Case& c : cases) {
        ActionBoard board(drawnLevel(c.rows));
        EXPECT_EQ(touch(board, c.touched, c.offset), c.landing) << c.rows;
    }
}

TEST(ActionBoard, TheCeilingGivesTheNearestCellOrNone) {
    const ActionBoard board(drawnLevel("..1.......1"));
    EXPECT_EQ(board.grid().ceilingLandingAt(18.5f), cellAt(0, 0));
    EXPECT_EQ(board.grid().ceilingLandingAt(45), cellAt(0, 0));
    EXPECT_EQ(board.grid().ceilingLandingAt(46), cellAt(0, 1));
    // 107 and 461.5 are nearest to columns 2 and 10, which hold balls; a free cell next to them is
    // not offered instead.
    EXPECT_EQ(board.grid().ceilingLandingAt(107), std::nullopt);
    EXPECT_EQ(board.grid().ceilingLandingAt(461.5f), std::nullopt);
}

TEST(ActionBoard, AShotFliesThroughBubblesAndBirds) {
    ActionBoard board(drawnLevel("o..B..B1/2"));
    // No landing comes back although something was hit: the bubble pops for 20 and drops the 2 for
    // 30, the bird pops for 20, and the shot may go on.
    EXPECT_FALSE(touch(board, cellAt(0, 0), {-20, 0}));
    EXPECT_FALSE(touch(board, cellAt(0, 3), {0, -20}));
    EXPECT_EQ(rowsOf(board), "......B1");
    EXPECT_EQ(board.score().points(), 20 + 30 + 20);
    EXPECT_EQ(board.status(), Status::playing);
    touch(board, cellAt(0, 6), {0, -20});
    EXPECT_EQ(board.status(), Status::won);
}

TEST(ActionBoard, ABirdThatIsDroppedTwiceCountsOnce) {
    // Both birds lie under the new ball, so the second falls with the first and then again by itself.
    ActionBoard board(drawnLevel("..00...B1/./..BB"));
    Random random, expected;
    ActionReport report;
    board.AddBallTarget({cellAt(1, 2), 0}, {random, report});
    // Three draws for each of 3 pops and 3 falls. The repeated fall takes its draws too, though it
    // scores nothing, so skipping it would put later draws out of step.
    for (int draw = 0; draw < 3 * (3 + 3); ++draw) expected.draw();
    EXPECT_EQ(random.draw(), expected.draw());
    EXPECT_EQ(board.birdsLeft(), 1);
    EXPECT_EQ(board.score().points(), 3 * 20 + 2 * 30);
    EXPECT_EQ(board.status(), Status::playing);
}

TEST(ActionBoard, KeepsTheLowestRowOfADeepClusterInView) {
    // Row r stands at 685 - 37r plus the shift, and the shift keeps the lowest row at 315 or
    // higher. Row 10 is at 315 by itself; row 12 would be at 241 and needs 74; row 18 would be at
    // 19 and needs 296. The third ball of colour 2 completes a group, and the shift returns to 0.
    ActionBoard board(drawnLevel(chainOf(11)));
    EXPECT_EQ(board.grid().shift(), 0);
    land(board, cellAt(11, 5), 2);
    land(board, cellAt(12, 5), 2);
    EXPECT_EQ(board.grid().shift(), 74);
    EXPECT_EQ(board.grid().position(cellAt(12, 5)).y, 315);
    land(board, cellAt(13, 5), 2);
    EXPECT_EQ(board.grid().shift(), 0);

    EXPECT_EQ(ActionBoard(drawnLevel(chainOf(19))).grid().shift(), 296);
}

TEST(ActionBoard, EndsByTheLastBirdTheLastPlainBallOrTheLastShot) {
    struct Case {
        const char* rows;
        int shotsLeft;
        Status status;
        int birdsLeft;
    };
    // The wood in `00.BW` cannot keep a level going: with no plain ball left it is won, and the
    // remaining bird no longer counts. `00..1` has no bird from the start and goes on even without
    // shots.
    const Case cases[] = {
        {"00.1/.B", 0, Status::won, 0},   {"00.BW", 0, Status::won, 0},     {"00.B1", 0, Status::lost, 1},
        {"00.B1", 1, Status::playing, 1}, {"00..1", 0, Status::playing, 0},
    };
    for (const Case& c : cases) {
        ActionBoard board(drawnLevel(c.rows, c.shotsLeft));
        land(board, cellAt(1, 0), 0);
        EXPECT_EQ(board.status(), c.status) << c.rows;
        EXPECT_EQ(board.birdsLeft(), c.birdsLeft) << c.rows;
    }
}

// The reds are popped and the wood offers no colour, which leaves 3 and 5.
TEST(ActionBoard, OffersTheColoursOfThePlainBallsThatAreLeft) {
    ActionBoard board(drawnLevel("00W3/..5"));
    land(board, cellAt(1, 0), 0);
    EXPECT_TRUE(std::ranges::equal(board.colours().list(), std::array{3, 5}));
}

TEST(ActionScore, GivesAStarForEachThirdOfTheGoal) {
    // The goal is 76/3 for each one counted, rounded down: 100 gives 2533. A third of 1520 is
    // 506.67, so 506 points earn nothing and 507 the first star.
    for (const auto& [count, goal] : {std::pair{30, 760}, {45, 1140}, {60, 1520}, {100, 2533}})
        EXPECT_EQ(ActionScore(count).goal(), goal);
    for (const auto& [points, stars] :
         {std::pair{506, 0}, {507, 1}, {1013, 1}, {1014, 2}, {1519, 2}, {1520, 3}}) {
        ActionScore score(60);
        score.add(points);
        EXPECT_EQ(score.stars(), stars) << points;
    }
}

}  // namespace
}  // namespace tarvel::pomzo
