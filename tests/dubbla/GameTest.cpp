/*
 * Tests a whole game on small boards: its start, new tiles, undo, score and the two kinds of win.
 * Each test sets up a position, swipes with the fixture's random source and compares the board and
 * state afterwards. Top rows alone are given where the rest of the board is to be empty.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "dubbla/rules/Game.h"

namespace tarvel::dubbla {
namespace {

class GameTest : public testing::Test {
protected:
    Random random;
};

TEST_F(GameTest, StartsWithTwoTwosInDifferentColumns) {
    // The start is random, so it is repeated to give a wrong placement many chances to appear.
    for (int round = 0; round < 50; ++round) {
        const Board board = Game::initInitialGame(3, random).board();
        const std::vector<Cell> tiles = board.cellsHolding(kNewTile);
        ASSERT_EQ(tiles.size(), 2U);
        EXPECT_NE(tiles[0].column, tiles[1].column);
        EXPECT_EQ(board.cellsHolding(kNoTile).size(), 7U);
    }
}

TEST_F(GameTest, OneDrawPicksTheNewTilesCellAndAnIdleSwipeDrawsNothing) {
    // The free cells after the 8 has moved to the top left, column by column and from the bottom
    // up; (0, 2) is missing because the 8 is there.
    const Cell free[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    // A copy of the generator yields the same draws. The swipe to the right moves nothing; if it
    // drew a number, the two would fall out of step and the cells would no longer agree.
    Random twin = random;
    for (int round = 0; round < 20; ++round) {
        Game game({boardOf({{0, 0, 8}})});
        game.swipe(Direction::Right, random);
        EXPECT_EQ(game.swipe(Direction::Left, random).newTile, free[twin.below(8)]);
    }
}

TEST_F(GameTest, UndoTakesBackOneBoardAndKeepsThePoints) {
    const Board start = boardOf({{4, 4, 0}});
    Game game({start});
    EXPECT_FALSE(game.undo());

    game.swipe(Direction::Left, random);
    EXPECT_TRUE(game.undo());
    // The board is the first one again, but the 8 points from 4 + 4 remain.
    EXPECT_EQ(game.state(), (GameState{start, 8}));
    EXPECT_FALSE(game.undo());
}

TEST_F(GameTest, ASwipeThatMovesNothingUsesUpTheUndo) {
    // The swipe leaves 4 and 8 in the top row and a single free cell, which the new 2 fills. The
    // board is then full with no equal tiles above one another, so the swipe down cannot move
    // anything.
    Game game({boardOf({{2, 2, 8}, {8, 16, 32}, {64, 128, 256}})});
    ASSERT_TRUE(game.swipe(Direction::Left, random).newTile);
    const Board moved = game.board();

    ASSERT_FALSE(game.swipe(Direction::Down, random).newTile);
    // The undo must give back the board from before the idle swipe, which is the same board, and
    // not the one from before the first swipe.
    game.undo();
    EXPECT_EQ(game.board(), moved);
}

TEST_F(GameTest, TheWinTileIsCelebratedOnceEvenIfUndone) {
    // The pair makes 2048. That it was reached is remembered apart from the board, so an undo does
    // not bring the celebration back.
    Game game({boardOf({{1024, 1024, 0}})});
    EXPECT_TRUE(game.swipe(Direction::Left, random).isFirstWinTile);
    game.undo();
    EXPECT_FALSE(game.swipe(Direction::Left, random).isFirstWinTile);
}

TEST_F(GameTest, TheFinalWinComesAtTheHighestScoreAndBringsNoTile) {
    // A pair of 8s brings 16 points: 999,999,983 becomes 999,999,999, one short of the win, while
    // 999,999,990 passes the limit and is held at 1,000,000,000. Two tiles of 2^29 make 2^30,
    // which is over the limit by itself. Two of 2^30 make 2^31, more than a 32-bit int can hold,
    // and must still end at the limit.
    const struct {
        unsigned pair;
        int score;
        bool wins;
    } cases[] = {{8, 999'999'983, false}, {8, 999'999'990, true}, {1U << 29, 0, true}, {1U << 30, 5, true}};
    for (const auto& [pair, score, wins] : cases) {
        SCOPED_TRACE(score);
        Game game({boardOf({{pair, pair, 0}}), score});
        const Move move = game.swipe(Direction::Left, random);
        EXPECT_EQ(move.isFinalWin, wins);
        EXPECT_EQ(move.newTile.has_value(), !wins);
        EXPECT_EQ(game.state().scoreGame, wins ? 1'000'000'000 : 999'999'999);
    }
}

}  // namespace
}  // namespace tarvel::dubbla
