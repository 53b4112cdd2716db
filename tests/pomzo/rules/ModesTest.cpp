/*
 * Checks the rules of the classic and the survival mode on the boards themselves, without the
 * running app. Tests lay out a small drawing or fill a board from a seed, land balls in chosen
 * cells, and then read score, stars, colours or descent. Where a test is not about popping,
 * colours and columns are chosen so that no group of three can form, since a stray pop would
 * change the board and every count after it.
 */
#include <gmock/gmock.h>

#include <map>

#include "Boards.h"
#include "pomzo/rules/Advertisements.h"
#include "pomzo/rules/ClassicGame.h"
#include "pomzo/rules/SurvivalBoard.h"

namespace tarvel::pomzo {
namespace {

TEST(ClassicBoard, StarsGoByTheShotsBeforeTheWinningOne) {
    // Both limits are inclusive and leave out the winning shot: 3 shots are 2 before the win and
    // still earn three stars, 5 are 4 before it and earn two, 6 are 5 and earn one.
    const std::pair<int, int> starsByShots[] = {{1, 3}, {3, 3}, {4, 2}, {5, 2}, {6, 1}};
    for (const auto& [shots, stars] : starsByShots) {
        ClassicBoard board({.threeStars = 2, .twoStars = 4});
        layOut(board.grid(), "00");
        Random random;
        // These balls hang one below the other in column 0, in colours that match neither the
        // zeros nor each other, so nothing pops. The winning ball then makes 000 in the top line
        // and the rest loses its hold.
        for (int line = 1; line < shots; ++line) {
            EXPECT_FALSE(board.AddBallTarget({cellAt(line, 0), line}, 0, random).won);
        }
        EXPECT_TRUE(board.AddBallTarget({cellAt(0, 2), 0}, 0, random).won);
        EXPECT_EQ(board.stars(), stars) << shots << " shots";
    }
}

TEST(ClassicBoard, EveryFifthShotBringsTheClusterDown) {
    ClassicBoard board;
    Random random;
    std::vector<int> shown;
    for (int shot = 1; shot <= 10; ++shot) {
        // Colours alternate along the top line, so no group forms and every ball stays.
        EXPECT_EQ(board.AddBallTarget({cellAt(0, shot - 1), shot % 2}, 0, random).descends, shot % 5 == 0);
        shown.push_back(board.shotsUntilDescent());
    }
    EXPECT_THAT(shown, testing::ElementsAre(4, 3, 2, 1, 5, 4, 3, 2, 1, 5));
    // Two descents of one row each: 2 x 37.3 = 74.6 downwards.
    EXPECT_FLOAT_EQ(board.restingY(), -74.6f);
}

TEST(ClassicGame, ADescentThatCrossesTheLineLoses) {
    Random random;
    ClassicGame game(readLayout("0\n1\n2\n3\n4\n5\n6\n7\n0\n1\n2\n3"), {}, random);
    // Whatever colours the game deals, balls two columns apart do not touch, and the fifth makes
    // at most a pair with the one in column 8. So nothing pops, and the fifth shot sets off the
    // descent.
    for (int column : {2, 4, 6, 8}) game.land(cellAt(0, column), random);
    EXPECT_EQ(game.status(), ClassicGame::Status::playing);
    game.land(cellAt(1, 8), random);
    EXPECT_EQ(game.status(), ClassicGame::Status::lost);
    EXPECT_FALSE(game.shoot({240, 400}, random));
}

/// Every ball but those of the top row has a ball above it.
void expectSupported(const BallGrid& grid) {
    for (const Placement& ball : grid.balls()) {
        const auto [left, right] = Neighbours(ball.cell, grid.topFamily()).upper();
        // The upper cells of a ball in the top row have row -1; it needs no support. Which cells
        // lie above depends on the family that is on top.
        EXPECT_TRUE(left.row < 0 || grid.holds(left) || grid.holds(right))
            << testing::PrintToString(ball.cell);
    }
}

TEST(SurvivalBoard, StartsWithTenRowsOfFourColoursThatHangTogether) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Random random(seed);
        SurvivalBoard board;
        board.InitInitialTargetBallsArcade(random);
        const BallGrid& grid = board.grid();
        expectSupported(grid);
        EXPECT_THAT(grid.colours().list(), testing::UnorderedElementsAre(0, 1, 2, 3));
        // Ten lines are five rows of each family, numbered 0 to 4.
        EXPECT_EQ(grid.balls().back().cell.row, 4);
        for (int line = 0; line < 9; ++line) {
            EXPECT_TRUE(grid.holds(cellAt(line, 0)));
            EXPECT_TRUE(line % 2 == 0 || grid.holds(cellAt(line, 8)));
        }
    }
}

TEST(SurvivalBoard, ARowSwitchLowersEveryBallAndAddsAColourEveryNinthTime) {
    Random random(7);
    SurvivalBoard board;
    board.InitInitialTargetBallsArcade(random);
    for (int rowSwitch = 1; rowSwitch <= 45; ++rowSwitch) {
        // This has to be a copy, because the switch changes the board's own grid, to which after
        // refers.
        const BallGrid before = board.grid();
        board.HandleFinishedMoveRow(random);
        const BallGrid& after = board.grid();
        EXPECT_EQ(after.topFamily(), rowSwitch % 2 == 1 ? ARR_TWO : ARR_ONE);
        expectSupported(after);
        for (const auto [from, colour] : before.balls()) {
            const Cell to{from.family == after.topFamily() ? from.row + 1 : from.row, from.column,
                          from.family};
            if (!after.contains(to)) continue;
            EXPECT_EQ(after.colourAt(to), colour);
            EXPECT_LT(distance(after.position(to), before.position(from) - Vec2{0, 37.3f}), 0.001);
        }
        // The limit rises at switches 9, 18 and 27 and then stays at 7. Just after a rise it is
        // only an upper bound, as the new colour may not have been drawn yet; by switches 17, 26
        // and 35 it must be there.
        const std::size_t most = rowSwitch < 9 ? 4 : rowSwitch < 18 ? 5 : rowSwitch < 27 ? 6 : 7;
        EXPECT_LE(after.colours().list().size(), most);
        if (rowSwitch % 9 == 8) {
            EXPECT_EQ(after.colours().list().size(), most);
        }
    }
}

TEST(SurvivalBoard, ScoresPopsOnARisingScaleAndAPointForEachDrop) {
    // A pair scores nothing. Three popped balls bring 9, and a fourth brings 5 more. One ball that
    // falls with the three adds 1, which makes 10; two add 3, which makes 12.
    const std::pair<const char*, int> scores[] = {
        {"..0", 0}, {".00", 9}, {"000", 14}, {".00\n.1", 10}, {".00\n..12", 12}};
    for (const auto& [drawing, score] : scores) {
        SurvivalBoard board;
        layOut(board.grid(), drawing);
        Random random;
        board.AddBallTarget({cellAt(0, 3), 0}, 0, random);
        EXPECT_EQ(board.score(), score) << drawing;
    }
}

template <class Board>
std::vector<int> coloursAfterAPop(std::string_view drawing) {
    Board board;
    layOut(board.grid(), drawing);
    Random random;
    // Completes 444 in the top line, and the 1 that hung from it falls.
    board.AddBallTarget({cellAt(0, 0), 4}, 0, random);
    const auto colours = board.grid().colours().list();
    return {colours.begin(), colours.end()};
}

TEST(Boards, OfferOnlyTheColoursThatAreLeftExceptAfterAWin) {
    EXPECT_THAT(coloursAfterAPop<ClassicBoard>(".44..5\n.1..3"), testing::ElementsAre(5, 3));
    EXPECT_THAT(coloursAfterAPop<SurvivalBoard>(".44..5\n.1..3"), testing::ElementsAre(5, 3));
    // Here the pop and the fall empty the grid. The classic board goes on listing the colours from
    // before the shot, while the survival board lists none.
    EXPECT_THAT(coloursAfterAPop<ClassicBoard>(".44\n.1"), testing::ElementsAre(4, 1));
    EXPECT_THAT(coloursAfterAPop<SurvivalBoard>(".44\n.1"), testing::IsEmpty());
}

TEST(Advertisements, ComeWithTheThirdFourthOrFifthWin) {
    Random random;
    std::map<int, int> adsByWin;
    for (int run = 0; run < 900; ++run) {
        int counter = 0;
        int win = 1;
        while (!countWinForAd(counter, random)) ++win;
        EXPECT_EQ(counter, 0);
        ++adsByWin[win];
    }
    const auto about = [](int win, int ads) {
        return testing::Pair(win, testing::AllOf(testing::Gt(ads - 50), testing::Lt(ads + 50)));
    };
    // The counts fit a chance of one in three at the third and fourth win, and certainty at the
    // fifth: 900 / 3 = 300, 600 / 3 = 200, and 400 are left. ElementsAre also rules out any other
    // win.
    EXPECT_THAT(adsByWin, testing::ElementsAre(about(3, 300), about(4, 200), about(5, 400)));
}

}  // namespace
}  // namespace tarvel::pomzo
