/*
 * Plays the game through flicks, raw touches and buttons and checks what the screen and the save
 * show. A test sets up a board or opens a size, sends input, steps frames and compares. Score and
 * save hold a swipe's result while the tiles still slide, but after a swipe the shown board is
 * compared once kMoveSeconds have passed.
 */
#include "DubblaTest.h"
#include "dubbla/BoardSize.h"

namespace tarvel::dubbla {
namespace {

using PlayTest = DubblaTest;

TEST_F(PlayTest, TilesSlideWithTheirOldNumbersThenTheMergePopsAndTheNewTileGrows) {
    play({boardOf({{0, 8, 0, 8}})});
    flick(Direction::Left);
    EXPECT_EQ(shownScore(), "16");

    app.frames(5);  // the longer slide takes 0.0861 s
    const auto sliding = spritesOf("bg_card_8.png");
    ASSERT_EQ(sliding.size(), 2U);
    // The nearer 8 has already arrived, while the farther one has 330 points to cover. After 5
    // frames, 0.08333 s of 0.0861 s, it still lacks 330 * (1 - 0.08333 / 0.0861), about 10.6
    // points, hence 75 + 10.6 = 85.6.
    EXPECT_THAT(sliding[0].position, IsAt(75, 525));
    EXPECT_NEAR(sliding[1].position.x, 85.6f, 0.1f);
    EXPECT_FALSE(showsFrame("bg_card_2.png"));

    app.frames(6);
    EXPECT_FALSE(showsFrame("bg_card_8.png"));
    EXPECT_GT(spritesOf("bg_card_16.png").at(0).box.width(), 105);
    EXPECT_LT(spritesOf("bg_card_2.png").at(0).box.width(), 80);
}

TEST_F(PlayTest, QuickSwipesAndUndosNeverLoseOrDoubleATile) {
    Random player(7);
    for (const BoardSize& size : kBoardSizes) {
        app.open("dubbla", {size.side});
        Game expected(*savedGame(size.side));
        // The copy is taken after opening, which may draw numbers for a fresh board, and before
        // the first flick. From here the model and the app draw the same numbers, so new tiles
        // land in the same cells.
        Random twin = sharedRandom();
        for (int turn = 1; turn <= 40 && !expected.board().isStuck(); ++turn) {
            if (turn % 7 == 0) {
                press("button_undo.png");
                expected.undo();
            } else {
                const Direction direction = kDirections[player.below(4)];
                flick(direction);
                expected.swipe(direction, twin);
            }
            app.frames(player.below(8));
            if (turn % 4 != 0) continue;
            app.wait(kMoveSeconds);
            ASSERT_EQ(shownBoard(size.side), expected.board()) << "turn " << turn;
        }
        EXPECT_EQ(savedGame(size.side), expected.state());
    }
}

TEST_F(PlayTest, ATouchMakesOneSwipeAndOtherFingersDoNotDisturbIt) {
    play({boardOf({{0, 0, 0, 8}})});
    app.down({300, 300}, 0);
    app.down({100, 300}, 1);
    app.move({100, 200}, 1);
    app.up({100, 200}, 1);
    // Finger 0 is now 27 points from its start, still too few; the next point, at 272, makes the
    // swipe.
    app.move({273, 300}, 0);
    EXPECT_EQ(savedGame(4)->board, boardOf({{0, 0, 0, 8}}));

    app.move({272, 300}, 0);
    const Board moved = savedGame(4)->board;
    EXPECT_EQ((moved[{0, 3}]), 3);

    app.wait(kMoveSeconds);
    app.move({272, 150}, 0);
    app.down({400, 500}, 1);
    app.move({272, 140}, 0);
    app.wait(kMoveSeconds);
    EXPECT_EQ(shownBoard(4), moved);
}

TEST_F(PlayTest, ATouchThatBeginsDuringTheSlidesStillSwipesAfterThem) {
    play({boardOf({{0, 0, 0, 8}})});
    flick(Direction::Left);
    app.drag(kBoardCentre, kBoardCentre + Vec2{0, -40}, 15);
    app.wait(kMoveSeconds);
    // The flick and the drag add a tile each to the single 8, and a new tile cannot merge with it,
    // so 16 - 3 = 13 cells stay empty. A lost drag would leave 14.
    EXPECT_EQ(shownBoard(4).cellsHolding(kNoTile).size(), 13U);
}

TEST_F(PlayTest, ACancelledTouchLeavesTheBoardPlayable) {
    play({boardOf({{0, 4, 4}})});
    app.down(kBoardCentre);
    app.cancel();
    swipe(Direction::Left);
    EXPECT_EQ(shownScore(), "8");
}

TEST_F(PlayTest, LongNumbersStayOnTheirTilesAndPlates) {
    Board board(8);
    for (int exponent = 1; exponent <= kFinalTile; ++exponent) board[{exponent % 8, exponent / 8}] = exponent;
    for (const int score : {888'888, 8'888'888, 88'888'888, 888'888'888, kHighestScore}) {
        play({board, score});
        EXPECT_EQ(shownBoard(8), board);
        const auto tree = app.tree();
        for (const drive::NodeView& label : tree) {
            if (!label.isLabel || tree[label.parent].frame.empty()) continue;
            EXPECT_TRUE(tree[label.parent].box.contains(label.box)) << label.text;
        }
    }
}

class WholeGameTest : public DubblaTest, public testing::WithParamInterface<int> {};

TEST_P(WholeGameTest, EndsInGameOverAndReplayStartsAfresh) {
    const int side = GetParam();
    // Aimless play fills a large board only after thousands of swipes, so those start with little room.
    const int room = side == 8 ? 2 : 3;
    Board board(side);
    for (const auto& [cell, exponent] : Board(side).cards()) {
        // Neighbours in a row differ by 1 and in a column by 4, modulo 13, so no two start equal.
        // Cell {3, 0} gets 15, {4, 0} gets 16 and {3, 1} gets 19.
        if (cell.column >= room || cell.row >= room) board[cell] = 12 + (cell.column + 4 * cell.row) % 13;
    }
    if (side > 4) play({.board = board, .scoreGame = 100, .isGratulation = true});
    app.open("dubbla", {side});

    // The loop ends at a popup of whatever kind, and the checks below then demand the game-over
    // one.
    for (int turn = 0; !showsPopup(); ++turn) {
        ASSERT_LT(turn, 2000);
        flick(kDirections[turn % 4]);
        app.frames(7);
    }
    app.wait(kMoveSeconds);
    EXPECT_TRUE(showsFrame("text_game_over_play.png"));
    const Board last = shownBoard(side);
    EXPECT_TRUE(last.isStuck());
    EXPECT_GT(storedBest(side), 0);
    EXPECT_EQ(shownScore(), std::to_string(storedBest(side)));

    press("button_undo.png");
    EXPECT_EQ(shownBoard(side), last);

    press("button_replay_2.png");
    EXPECT_FALSE(showsPopup());
    EXPECT_EQ(std::ssize(shownBoard(side).cellsHolding(kNoTile)), side * side - 2);
    EXPECT_EQ(shownScore(), "0");
    EXPECT_EQ(shownScore("BEST"), std::to_string(storedBest(side)));
}

INSTANTIATE_TEST_SUITE_P(EverySize, WholeGameTest, testing::Values(3, 4, 5, 6, 8));

}  // namespace
}  // namespace tarvel::dubbla
