/*
 * Checks which popup a position or a button brings up, what it blocks and where its buttons lead.
 * Tests start from a set board, raise a popup by a swipe, by a game button or directly through
 * openOverGame, and then press buttons in it or behind it.
 */
#include "DubblaTest.h"
#include "dubbla/PopupLayer_Dubbla.h"

namespace tarvel::dubbla {
namespace {

using testing::ElementsAre;

class PopupTest : public DubblaTest {
protected:
    void openOverGame(ccTypePopup kind) {
        play(game);
        app.openPopup(kind);
        app.wait(0.6f);
        // Taking the messages here drops those of the setup, so a test sees just what its own
        // presses send.
        sentMessages();
    }

    // The two 16s would merge on a swipe, so a popup that let one through would change the board.
    const GameState game{boardOf({{0, 16, 16, 0, 0}}), 700};
};

TEST_F(PopupTest, TheWinTileBlocksTheScreenUntilATouchEndsOnTheBoardAndComesOnce) {
    play({boardOf({{1024, 1024, 0, 0}, {0, 1024, 0, 1024}})});
    swipe(Direction::Left);
    ASSERT_TRUE(showsFrame("tapContinue_win_2048.png"));
    const Board won = shownBoard(4);

    press("button_undo.png");
    app.drag(kBoardCentre, {240, 100});
    app.wait(0.2f);
    EXPECT_TRUE(showsPopup());

    // Where the touch ends decides, not where it began: the drag to {240, 100} left the popup
    // open, this one closes it, and neither moves the tiles.
    app.drag({240, 100}, kBoardCentre);
    app.wait(0.2f);
    EXPECT_FALSE(showsPopup());
    EXPECT_EQ(shownBoard(4), won);

    app.restart();
    app.open("dubbla", {4});
    swipe(Direction::Right);
    EXPECT_NE(shownBoard(4), won);
    EXPECT_FALSE(showsPopup());
}

TEST_F(PopupTest, TheFinalWinEndsTheGameAndLeavesTheWayHomeOpen) {
    play({boardOf({{0, 1U << 29, 1U << 29}}), 40});
    swipe(Direction::Left);
    EXPECT_TRUE(showsFrame("text_super_pro.png"));
    // 40 + 2^30 would be 1,073,741,864, so the score is cut to its limit of 1,000,000,000.
    EXPECT_EQ(storedBest(3), 1'000'000'000);

    swipe(Direction::Right);
    press("button_undo.png");
    // The winning swipe adds no new tile, and the popup holds back the next swipe and the undo.
    EXPECT_EQ(shownBoard(3), boardOf({{1U << 30, 0, 0}}));

    press("button_home_game.png");
    EXPECT_EQ(screen(), "SceneTypeBoardGame_Dubbla");
    EXPECT_EQ(settings().getInt("3_IS_SAVE_GAME_NEW_DUBBLA"), 0);
}

TEST_F(PopupTest, AFinalWinThatLeavesNoMoveIsAGameOver) {
    play({boardOf({{2, 4, 2}, {4, 1U << 30, 4}, {2, 4, 2}})});
    // No tile can slide or merge, so the final tile and the stuck board meet at once; the single
    // popup must be the game-over one.
    swipe(Direction::Left);
    EXPECT_TRUE(showsFrame("text_game_over_play.png"));
    EXPECT_EQ(nodesOf<PopupLayer_Dubbla>().size(), 1U);
}

TEST_F(PopupTest, ANewGameIsAskedForAndTheOldScoreCountsAsBest) {
    play(game);
    press("button_replay.png");
    swipe(Direction::Left);
    press("button_home_game.png");
    press("button_no.png");
    app.wait(0.2f);
    EXPECT_FALSE(showsPopup());
    EXPECT_EQ(shownBoard(5), game.board);
    EXPECT_EQ(storedBest(5), 0);

    press("button_replay.png");
    press("button_yes.png");
    EXPECT_EQ(storedBest(5), 700);
    EXPECT_EQ(shownScore(), "0");
    EXPECT_EQ(shownBoard(5).cellsHolding(kNewTile).size(), 2U);
}

TEST_F(PopupTest, TheButtonsOfTheSpareKindsLeadWhereTheySay) {
    const struct {
        ccTypePopup kind;
        const char* button;
        const char* screen;
        Strings messages;
    } cases[] = {
        {TYPE_POPUP_PAUSE, "button_how_to_play.png", "PopupTutorial_Dubbla", {"hideAdBanner"}},
        {TYPE_POPUP_PAUSE, "button_rate.png", "GameScene_Dubbla", {"rateGame"}},
        {TYPE_POPUP_PAUSE, "button_home_game.png", "SceneTypeBoardGame_Dubbla", {"hideAdBanner"}},
        {TYPE_POPUP_LOAD_GAME, "button_popup_resume.png", "GameScene_Dubbla", {"showAdFullScreen"}},
        {TYPE_POPUP_LOAD_GAME, "button_popup_new_game.png", "SceneTypeBoardGame_Dubbla", {"hideAdBanner"}},
        {TYPE_POPUP_EXIT, "button_yes.png", "GameScene_Dubbla", {"exitGameNow"}},
        {TYPE_POPUP_UPDATE, "button_update.png", "GameScene_Dubbla", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        openOverGame(row.kind);
        press(row.button);
        EXPECT_EQ(screen(), row.screen);
        EXPECT_EQ(sentMessages(), row.messages);
    }
    EXPECT_EQ(storedBest(5), 700) << "the pause menu's way home counts the score";
}

TEST_F(PopupTest, ThePauseMenuSwitchesTheSoundAndTurnsIntoTheNewGameQuestion) {
    openOverGame(TYPE_POPUP_PAUSE);
    press("button_sound_on.png");
    EXPECT_TRUE(showsFrame("button_sound_off.png"));

    press("button_new_game.png");
    EXPECT_FALSE(showsFrame("button_resume_game.png"));
    press("button_yes.png");
    EXPECT_EQ(shownScore(), "0");
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen"));
}

TEST_F(PopupTest, ContinuingIgnoresAStoredSizeThatIsNone) {
    openOverGame(TYPE_POPUP_LOAD_GAME);
    // 12 is no board size, so the popup must stay with the size 5 that is being played.
    settings().setInt("COUNT_ROW_COLUMN_GAME", 12);
    press("button_popup_resume.png");
    EXPECT_EQ(shownBoard(5), game.board);
}

}  // namespace
}  // namespace tarvel::dubbla
