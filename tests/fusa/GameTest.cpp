/*
 * Plays moves on Game without a screen and checks the state that follows: the piece, the held-back
 * piece, the score, the limit for dealt values and undo. Each test builds a GameState, makes a
 * drop or two with a seeded Random and compares the result.
 */
#include "fusa/rules/Game.h"

#include <gtest/gtest.h>

#include <climits>

#include "Boards.h"

namespace tarvel::fusa {
namespace {

// A 5 dropped on (2, 2) joins these two into a bomb, for 3 * 6 = 18 points.
const Board kTwoFives = boardOf("..... ..... .5.5. ..... .....");

TEST(Game, AValueIsDealtOnlyFromThePieceAfterNext) {
    for (unsigned seed = 0; seed < 30; ++seed) {
        Random random(seed);
        Game game({kTwoFives, Piece::single(5)});
        game.drop({2, 2}, random);

        // The drop makes a 6 and so raises the limit to 7, but the piece that follows is still
        // dealt below the first limit. Bricks are listed with the lower value first, so back() is
        // the highest.
        EXPECT_LT(game.state().piece.bricksAt({}).back().value, kFirstLimit);
        EXPECT_EQ(game.state().limitValueItem, 7);
    }
}

TEST(Game, OnlyAHigherCombinationRaisesTheLimit) {
    Random random;
    // Two 3s and the dropped one make a 4, which lifts the limit to 5. Three 0s make a 1, far
    // below the limit, and bombs explode without making anything higher.
    for (const auto& [value, limit] : {std::pair{0, 4}, {3, 5}, {kBomb, 4}}) {
        GameState state{.piece = Piece::single(value), .limitValueItem = 4};
        state.board.put({{1, 0}, value});
        state.board.put({{0, 1}, value});
        Game game(state);
        game.drop({0, 0}, random);
        EXPECT_EQ(game.state().limitValueItem, limit) << value;
    }
}

TEST(Game, UndoRestoresTheMoveOnceAndTheSamePieceFollowsAgain) {
    for (unsigned seed = 0; seed < 10; ++seed) {
        Random random(seed);
        GameState before{kTwoFives, Piece::pair(5, 1, 90), 40, 4};
        Game game(before);
        EXPECT_FALSE(game.undo());

        game.drop({2, 2}, random);
        // The following piece is noted before it is turned, so undo has to hold it back at its
        // original angle.
        before.heldBack = game.state().piece;
        game.turnPiece();
        EXPECT_TRUE(game.undo());
        EXPECT_EQ(game.state(), before);
        EXPECT_FALSE(game.undo());

        // The pair fits on (0, 4) and (0, 3) and combines nothing. The held-back piece is then
        // used up.
        game.drop({0, 4}, random);
        EXPECT_EQ(game.state().piece, before.heldBack);
        EXPECT_FALSE(game.state().heldBack);
    }
}

TEST(Game, UndoingTheFirstMoveOfAResumedGameKeepsItsLimit) {
    Random random;
    // The limit of 6 cannot be worked out from the board, so undo must bring back the stored one
    // after the bomb has raised it to 7.
    const GameState resumed{kTwoFives, Piece::single(5), 90, 6, Piece::pair(4, 2)};
    Game game(resumed);
    game.drop({2, 2}, random);
    game.undo();
    EXPECT_EQ(game.state(), resumed);
}

TEST(Game, ALostGameCannotBeUndone) {
    Random random;
    // The single fits in a hole, but the held-back pair that follows has no room, which ends the
    // game.
    Game game({.board = boardOf(kTwoHoles), .piece = Piece::single(0), .heldBack = Piece::pair(0, 1)});
    EXPECT_FALSE(game.isOver());
    game.drop({0, 0}, random);
    EXPECT_TRUE(game.isOver());
    EXPECT_FALSE(game.undo());
}

TEST(Game, TheScoreStopsAtItsLargestValue) {
    Random random;
    // Adding 18 points to INT_MAX - 1 would overflow an int.
    Game game({kTwoFives, Piece::single(5), INT_MAX - 1});
    game.drop({2, 2}, random);
    EXPECT_EQ(game.state().scoreGame, INT_MAX);
}

}  // namespace
}  // namespace tarvel::fusa
