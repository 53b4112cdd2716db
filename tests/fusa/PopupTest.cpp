/*
 * Opens the popups of the game and of its menu and follows their buttons to what they cause: a
 * screen, a saved game, a best score or a message to the platform. Popups take time to open and
 * close, so the tests wait before they press or count. Reading the sent messages also empties the
 * list, so each check sees just what came since the last one.
 */
#include "FusaTest.h"
#include "fusa/PopupLayer_Fusa.h"

namespace tarvel::fusa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// An unfinished game with room to play, whose score of 40 is compared with best scores on either
// side of it.
const GameState kMidGame{boardOf("..... ..... .0.0. ..... ....."), Piece::pair(0, 1, 90), 40, 3};

class Popups : public FusaTest {
protected:
    // The wait lets the popup finish opening, so that its buttons can be pressed.
    void pause() {
        press("button_pause.png");
        app.wait(0.5f);
    }
    std::size_t openPopups() const { return nodesOf<PopupLayer_Fusa>().size(); }
};

TEST_F(Popups, AnyKeyOpensOnePausePopupWhichTakesTheTouchesUntilItCloses) {
    resume(kMidGame);
    app.key(Key::Other);
    app.key(Key::Back);
    app.wait(0.5f);
    EXPECT_EQ(openPopups(), 1u);
    // The popup covers the piece, so the tap must not turn it. The click of the opening is the one
    // sound.
    turnPiece();
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/click_button.wav"));

    press("button_top_score.png");
    EXPECT_THAT(sentMessages(), ElementsAre("submitHighScoreLeaderboard"));
    press("button_sound_on_pause.png");
    EXPECT_EQ(audio().effectVolume(), 0);

    press("button_continue.png");
    app.wait(0.1f);
    EXPECT_EQ(openPopups(), 0u);
    // Touches reach the piece again, and one turn takes it from 90 to 180 degrees.
    turnPiece();
    EXPECT_EQ(hand().piece().angleItemShape, 180);

    // A newly opened popup has to show that the sound is off.
    pause();
    EXPECT_TRUE(showsFrame("button_sound_off_pause.png"));
}

TEST_F(Popups, TwoFingersOnPauseOpenOnePopup) {
    resume(kMidGame);
    // Both fingers are down before either is lifted, so each of them could complete a press.
    for (const int finger : {0, 1}) app.down({43, 758}, finger);
    for (const int finger : {0, 1}) app.up({43, 758}, finger);
    EXPECT_EQ(openPopups(), 1u);
}

TEST_F(Popups, AFingerStillOnThePieceCannotSaveTheOldGameOverANewOne) {
    resume(kMidGame);
    // This finger touches the piece of the old game and is lifted only after the new game has
    // begun. If it still counted as a tap, it would turn the old piece and save the old game.
    app.down(kHome, 1);
    pause();
    press("button_newgame.png");
    press("button_yes.png");
    app.up(kHome, 1);
    EXPECT_EQ(Progress::loadGame()->board, Board{});
}

TEST_F(Popups, ANewGameIsConfirmedAndKeepsOnlyABetterScore) {
    // The 40 points of the game beat a best score of 39 but not one of 41.
    for (const auto& [best, kept] : {std::pair{39, 40}, {41, 41}}) {
        settings().setInt(kBestScore, best);
        resume(kMidGame);
        pause();
        press("button_newgame.png");
        // The question takes the place of the pause buttons, and answering no closes the popup
        // altogether instead of going back to them.
        EXPECT_FALSE(showsFrame("button_continue.png"));
        press("button_no.png");
        app.wait(0.1f);
        EXPECT_EQ(openPopups(), 0u);
        EXPECT_EQ(Progress::loadGame(), kMidGame);

        pause();
        press("button_newgame.png");
        press("button_yes.png");
        EXPECT_EQ(shownBoard(), Board{});
        EXPECT_THAT(texts(), ElementsAre("0", std::to_string(kept)));
        EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen"));
    }
}

TEST_F(Popups, ANewGameInMidChainCountsTheWholeMove) {
    resume({boardOf("222.. 2.2.. 2.... 2.... ....."), Piece::single(2), 40, 3});
    dropOn({0, 0});
    // The chain takes 0.91, so it is still running when the popup has opened. The best score must
    // still include its 24 points: 40 + 24 = 64.
    pause();
    press("button_newgame.png");
    press("button_yes.png");
    EXPECT_EQ(settings().getInt(kBestScore), 64);
}

TEST_F(Popups, GoingHomeKeepsTheGameAndStoresNoBestScore) {
    resume(kMidGame);
    pause();
    press("button_menu.png");
    EXPECT_EQ(screen(), "MenuSceneTotal");
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen"));
    EXPECT_EQ(Progress::loadGame(), kMidGame);
    // The game can be resumed later, so its score is not final yet.
    EXPECT_EQ(settings().getInt(kBestScore), 0);
}

TEST_F(Popups, GameOverReplacesAPausePopupAndLetsThePlayerSeeTheBoard) {
    settings().setInt(kBestScore, 900);
    resume(aboutToLose(45));
    dropOn({0, 0});
    // The key opens a popup while the banner of the lost game is still showing. The game-over
    // popup must replace it and not lie on top of it.
    app.key();
    EXPECT_EQ(openPopups(), 1u);
    app.wait(2.5f);
    EXPECT_EQ(openPopups(), 1u);
    EXPECT_THAT(texts(), IsSupersetOf({"High-Score : ", "900", "Your-Score  : ", "45"}));

    // Holding this button hides the popup so that the board can be seen. Lifting the finger
    // anywhere, even far from the button, brings it back.
    app.down({394, 753});
    EXPECT_FALSE(showsFrame("bg_Popup.png"));
    app.up({10, 10});
    press("button_top_score.png");
    EXPECT_THAT(sentMessages(), ElementsAre("submitHighScoreLeaderboard"));
    press("button_menugame.png");
    EXPECT_EQ(screen(), "MenuSceneTotal");
}

// Shares the popup helpers but starts from the menu instead of a game.
class Menu : public Popups {};

TEST_F(Menu, PlayLeadsToTheTutorialFirstAndThenToANewGame) {
    // Even with a saved game, the tutorial comes first until it has been finished.
    Progress::saveGame(kMidGame);
    app.open("fusa-menu");
    press("button_play.png");
    EXPECT_EQ(screen(), "GameTutorial_Fusa");

    Progress::finishTutorial();
    // Without a saved game there is nothing to ask about, so play leads straight to a new one.
    Progress::endGame(0);
    app.open("fusa-menu");
    press("button_play.png");
    EXPECT_EQ(screen(), "GameScene_Fusa");
    EXPECT_EQ(shownBoard(), Board{});
}

TEST_F(Menu, ASavedGameIsResumedOrGivenUp) {
    Progress::finishTutorial();
    Progress::saveGame(kMidGame);
    // Opens the menu afresh each time, as the previous choice has left it for the game.
    const auto choose = [this](std::string_view button) {
        app.open("fusa-menu");
        press("button_play.png");
        app.wait(0.5f);
        press(button);
    };

    choose("button_resume.png");
    EXPECT_EQ(shownBoard(), kMidGame.board);
    EXPECT_THAT(sentMessages(), IsEmpty());

    choose("button_newgame.png");
    EXPECT_EQ(shownBoard(), Board{});
    // A game given up from the menu does not count for the best score, which stays at 0 despite
    // the 40 points.
    EXPECT_THAT(texts(), ElementsAre("0", "0"));
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen"));
}

TEST_F(Menu, ItsButtonsSendTheirMessagesAndLeavingIsConfirmed) {
    app.open("fusa-menu");
    press("button_rate.png");
    press("button_topScore.png");
    EXPECT_THAT(sentMessages(), ElementsAre("rateGame", "submitHighScoreLeaderboard"));

    // Unlike in the game, this key opens nothing on the menu.
    app.key(Key::Other);
    EXPECT_EQ(openPopups(), 0u);
    // The second key press must not stack another popup, or one would be left after the answer no.
    app.key();
    app.key();
    app.wait(0.5f);
    // The menu's buttons are covered by the popup. A message from this press would appear in the
    // last check.
    press("button_rate.png");
    press("button_no.png");
    app.wait(0.1f);
    EXPECT_EQ(openPopups(), 0u);

    press("button_quit.png");
    app.wait(0.5f);
    press("button_yes.png");
    EXPECT_THAT(sentMessages(), ElementsAre("exitGameNow"));
}

TEST_F(Menu, TheUpdatePopupStays) {
    app.open("fusa-update");
    app.wait(0.5f);
    // Neither the button nor the key closes this popup, and the wait is longer than the others
    // need to close.
    press("button_update.png");
    app.key();
    app.wait(0.5f);
    EXPECT_THAT(texts(), ElementsAre("Update New Version Game ?"));
    EXPECT_THAT(sentMessages(), IsEmpty());
}

}  // namespace
}  // namespace tarvel::fusa
