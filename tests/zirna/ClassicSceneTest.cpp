/*
 * Plays the classic mode through its real scene, with touches, keys and waits, and checks what is
 * seen, heard and saved. Most tests put a prepared game in place with resume, drop pieces with
 * play, and then compare the screen or the stored progress with the rules' own game. Restarting
 * the app stands for a kill, so whatever has to survive must have been written by then. The kept
 * flag decides whether opening the scene looks for a saved game, and the best score is stored
 * apart from that game.
 */
#include <filesystem>

#include "ZirnaTest.h"

namespace tarvel::zirna {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

class Classic : public ZirnaTest {
protected:
    // Going straight to the scene skips the menus, so a test sees what the saved state alone
    // brings back.
    void restart() {
        app.restart();
        app.open("zirna");
    }
};

TEST_F(Classic, ASeedDealsTheSameGameInEveryVersion) {
    // Returns a generator with seed 5 that has already made the given number of draws, so it can
    // stand in for the shared one at a later point.
    const auto generatorAfter = [](int draws) {
        Random random(5);
        while (draws-- > 0) random.draw();
        return random;
    };
    // A colour for each template and each ghost comes before the offer.
    Random twin = generatorAfter(38);
    Game expected;
    expected.deal(twin);
    // The seed must be set before the scene opens, since opening it draws from the shared
    // generator. An added or dropped draw anywhere in the setup would shift the whole offer.
    sharedRandom() = Random(5);
    app.open("zirna");
    EXPECT_EQ(game(), expected);

    // A resumed game draws one more for each piece in its tray.
    sharedRandom() = Random(5);
    resume({.tray = {Piece{}, std::nullopt, Piece{}}});
    // 38 draws for the setup and one for each of the two pieces make 40; the empty middle slot
    // draws nothing.
    EXPECT_EQ(sharedRandom().draw(), generatorAfter(40).draw());
}

TEST_F(Classic, ADropIsHeardAndItsPointsShown) {
    // Column 0 and row 0 are full except for (0, 0), where they meet, so a single cell there
    // completes both lines at once and earns 65.
    const Board cross = boardWhere([](Cell cell) { return (cell.column == 0) != (cell.row == 0); });
    const struct {
        Board board;
        const char* sound;
        const char* gain;
        const char* score;
    } cases[]{
        {{}, "Zirna/block_show.wav", "+1", "101"},
        {almostFullBottomRow(), "Zirna/eat_one_line.wav", "+30", "130"},
        {cross, "Zirna/eat_lines.wav", "+65", "165"},
    };
    for (const auto& expected : cases) {
        resume({expected.board, singles(), 100});
        play(0, {0, 0});
        EXPECT_THAT(app.takeSounds(), ElementsAre("Zirna/click_brick.wav", expected.sound));
        // The gain appears 16 below the centre of the cell that was dropped on, which is at y =
        // 255.
        EXPECT_THAT(app.tree(), Contains(AllOf(Field(&drive::NodeView::text, expected.gain),
                                               Field(&drive::NodeView::position, IsAt(49.875, 239)))));
        expectAfter(0.25f, [&] { return showsText(expected.score); });
        expectAfter(0.8f, [&] { return !showsText(expected.gain); });
        expectScreenShowsGame();
    }
}

TEST_F(Classic, AClearedLineVanishesOutwardsAndIsFreeAtOnce) {
    resume({almostFullBottomRow(), singles()});
    play(0, {0, 0});
    // The reference keeps the node alive after the scene has let go of it, so that its parent can
    // still be asked for. Its position is asserted first, because bricks on the board may use the
    // same picture.
    const Ref<Node> nearest = spritesOf("Square0.png").back().node;
    ASSERT_THAT(nearest->position(), IsAt(49.875, 255));
    expectAfter(0.35f, [&] { return !nearest->parent(); });
    const auto isOnBoard = [&](const Node* brick) { return brick->parent() == nodeOf<BoardScene_Zirna>(); };
    // The ripple takes 0.02 s for each step, and the far end of the row is 9 steps from the drop,
    // so the last brick goes 0.18 s after the first.
    expectAfter(9 * 0.02f, [&] { return std::ranges::none_of(nodesOf<ItemBrick_Zirna>(), isOnBoard); });

    resume({almostFullBottomRow(), singles()});
    play(0, {0, 0});
    // This piece lands on a cell of the row that was just cleared. The old brick's vanishing must
    // take neither the new brick nor its picture with it.
    play(1, {9, 0});
    app.wait(1);
    EXPECT_THAT(cellsWith<Brick>(game().board), ElementsAre(Cell{9, 0}));
    expectScreenShowsGame();
}

TEST_F(Classic, AShapeIsDimmedWhileItFitsNowhereAndNeverLandsDimmed) {
    Board board = chequeredBoard();
    // Only (0, 0) is left free in the bottom row. Row5 fits nowhere until the single cell
    // completes that row and empties it.
    for (int column = 1; column < kBoardSide; ++column) board[{column, 0}] = Brick{};
    const Game start{board, trayOf(Type::Single, Type::Row5, Type::Single)};
    resume(start);
    const auto opacity = [&] { return shapeIn(1)->children().back()->opacity(); };
    EXPECT_EQ(opacity(), 120);
    play(0, {0, 0});
    expectAfter(0.1f, [&] { return opacity() == 255; });

    // So quick a drag that the check has not run since the drop which made room.
    resume(start);
    play(0, {0, 0});
    const Node* brick = shapeIn(1)->children().back().get();
    // The move is about 54 long, enough to cut the lift short. Row5 then hangs 134.125 above the
    // finger, at y = 255.125, which is row 0, and x = 290 rounds to column 6, so it covers columns
    // 4 to 8 of the emptied row.
    app.down({240, 142});
    app.move({290, 121});
    app.up({290, 121});
    ASSERT_FALSE(game().tray[1]);
    EXPECT_EQ(brick->opacity(), 255);
}

TEST_F(Classic, TheNextOfferIsDealtAndSavedWithTheLastDrop) {
    // One piece is left, so its drop empties the tray and brings the next offer within the same
    // move.
    resume({.tray = {std::nullopt, Piece{}, std::nullopt}, .score = 40});
    play(1, {3, 7});
    const Game played = game();
    EXPECT_THAT(played.tray, Each(testing::Ne(std::nullopt)));

    restart();
    app.wait(0.8f);
    EXPECT_EQ(game(), played);
    EXPECT_TRUE(showsText("41"));
    expectScreenShowsGame();
    // The key ends in the column and then the row of the cell, here 3 and 7.
    EXPECT_EQ(valueAt(saves().read("game_data_new1.plist"), "key_item_zirna_new1_zirna37").asInt(), 1);
}

TEST_F(Classic, ANewBestIsAnnouncedOnceAndOnlyInANewGameWithABestToBeat) {
    const auto announcementsInThreeDrops = [&] {
        std::ptrdiff_t count = 0;
        for (int drop = 0; drop < 3; ++drop) {
            playAnyMove();
            count += std::ranges::count(texts(), "New High Score");
            // The wait lets the text go before the next drop, or one announcement would be counted
            // twice.
            app.wait(2.1f);
        }
        return count;
    };
    app.open("zirna");
    EXPECT_EQ(announcementsInThreeDrops(), 0);

    settings().setInt(kClassicBest, 1);
    resume({.tray = singles()});
    EXPECT_EQ(announcementsInThreeDrops(), 0);

    // Without the kept flag a new game starts, while the best of 1 stays to be beaten.
    settings().setInt(kClassicKept, 0);
    app.open("zirna");
    EXPECT_EQ(announcementsInThreeDrops(), 1);
    EXPECT_TRUE(showsText("1")) << "the best on the screen stays as it was";
}

TEST_F(Classic, WithNoMoveLeftInputIsRefusedAndThePopupFollowsTheText) {
    settings().setInt(kClassicBest, 900);
    resume(lastMoveGame(500));
    play(0, {0, 0});
    // The sounds of the drop are thrown away, so the list checked below would show a click from
    // any input that got through.
    app.takeSounds();
    expectAfter(0.1f, [&] { return showsText("No More Move"); });

    app.key();
    // The touches aim at the pause button and at the middle slot, and with the key before them
    // they try each way into the game.
    app.down({450, 771}, 1);
    app.up({450, 771}, 1);
    app.down({240, 142}, 2);
    expectAfter(2.05f, [&] { return isGameOverShown(); });
    EXPECT_THAT(app.takeSounds(), ElementsAre("Zirna/gameover.wav"));
    EXPECT_FALSE(showsFrame("button_pause.png"));
    EXPECT_THAT(texts(), ElementsAre("501", "900", "High-Score : ", "Your-Score : ", "900", "501"));
}

TEST_F(Classic, TheBestSurvivesAKillAsSoonAsTheGameHasEnded) {
    resume(lastMoveGame(500));
    play(0, {0, 0});
    // This is long before the popup comes up, so the best must be stored when the game ends and
    // not when the popup shows.
    app.wait(0.15f);
    restart();
    EXPECT_EQ(settings().getInt(kClassicBest), 501);
    EXPECT_EQ(game().score, 0);
}

TEST_F(Classic, AGameSavedWithNoMoveEndsOnceAndDoesNotComeBack) {
    resume(lastMoveGame(500));
    play(0, {0, 0});
    // There is no wait after the drop, so the save holds a game without a move and its end is
    // played out after the restart. That end must also give up the save, or the second restart
    // would show it again.
    restart();
    EXPECT_TRUE(showsText("No More Move"));
    restart();
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(settings().getInt(kClassicBest), 501);
}

TEST_F(Classic, AGameThatWasGivenUpStaysGoneWhileTheNextCannotBeWritten) {
    resume({.tray = singles(), .score = 500});
    const std::string blocker = saves().pathOf("game_data_new1.plist");
    std::filesystem::remove(blocker);
    // A directory in the place of the save file makes writing fail. The reset must still not leave
    // the old game with its 500 points to be resumed.
    std::filesystem::create_directory(blocker);
    app.key();
    app.wait(0.6f);
    press("button_reset.png");
    press("button_yes.png");
    EXPECT_FALSE(Progress(Mode::Classic).keptGame());

    // With the directory gone, the next move is written as usual.
    std::filesystem::remove(blocker);
    playAnyMove();
    const Game played = game();
    restart();
    EXPECT_EQ(game(), played);
}

TEST_F(Classic, AMissingSaveGivesSingleCellsAndADamagedOneANewGame) {
    settings().setInt(kClassicKept, 1);
    settings().setInt(kClassicBest, 77);
    app.open("zirna");
    EXPECT_THAT(game().tray, Each(Piece{}));

    // One bad cell value makes the whole save count as damaged, so its score of 999 is neither
    // shown nor taken as the best.
    saves().write("game_data_new1.plist",
                  {{"key_item_zirna_new1_zirna5", 7}, {"KEY_SAVE_SCORE_GAME_NEW1_ZIRNA", 999}});
    app.open("zirna");
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(settings().getInt(kClassicBest), 77);
    // The new game is saved as soon as it is dealt, before any drop.
    EXPECT_EQ(Progress(Mode::Classic).keptGame(), game());
}

}  // namespace
}  // namespace tarvel::zirna
