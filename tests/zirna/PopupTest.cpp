/*
 * Checks the popups over a running game: pause, reset question, game over and the choice to load a
 * kept game. Most tests open a popup by a key, a button or openPopup, wait for it to come in, and
 * press its buttons by the name of their picture. They then look at the game, the stored best and
 * the messages sent. A popup takes the touches meant for the game below, and several tests use a
 * second finger to try to get past it.
 */
#include "ZirnaTest.h"
#include "zirna/scenes/PopupLayer_Zirna.h"

namespace tarvel::zirna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Popups : public ZirnaTest {
protected:
    // The game has 500 points and a single move left, so one drop at (0, 0) is enough to end it.
    void SetUp() override { resume(lastMoveGame(500)); }

    void pause() {
        app.key();
        app.wait(0.6f);
    }
    void open(ccTypePopup kind) {
        app.openPopup(kind);
        app.wait(0.8f);
    }
    std::size_t popupCount() const { return nodesOf<PopupLayer_Zirna>().size(); }
};

TEST_F(Popups, AnyKeyOrTheButtonOpensOnePausePopupThatTakesAllTouches) {
    app.key(Key::Other);
    pause();
    // The pause button and the first slot are both below the popup, so neither may react, and the
    // second key press must not have added another popup.
    app.tap({450, 771});
    app.tap(kSlotCentres[0]);
    EXPECT_EQ(popupCount(), 1u);
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    press("button_game_hscore.png");
    EXPECT_THAT(sentMessages(), ElementsAre("submitHighScoreLeaderboard"));
    press("button_resume.png");
    app.wait(0.1f);
    EXPECT_EQ(popupCount(), 0u);

    press("button_pause.png");
    EXPECT_EQ(popupCount(), 1u);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Zirna/click_button.wav"));
}

TEST_F(Popups, TheSoundSwitchLightsTheSideInForce) {
    pause();
    // The lit side is the one already in force, so pressing it changes nothing; the dark side
    // switches.
    press("button_on_light.png");
    press("button_off_dark.png");
    EXPECT_EQ(audio().effectVolume() + audio().musicVolume(), 0);
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    // The scene is opened anew to show that the switch is remembered.
    app.open("zirna");
    pause();
    EXPECT_TRUE(showsFrame("button_off_light.png"));
    press("button_on_dark.png");
    EXPECT_TRUE(showsFrame("button_on_light.png") && showsFrame("button_off_dark.png"));
    EXPECT_EQ(audio().effectVolume() + audio().musicVolume(), 2);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Zirna/click_button.wav"));
}

TEST_F(Popups, ResetAsksFirstThenStoresTheBestAndDealsANewGame) {
    pause();
    press("button_reset.png");
    EXPECT_FALSE(showsFrame("button_resume.png"));
    press("button_no.png");
    app.wait(0.1f);
    EXPECT_EQ(popupCount(), 0u);
    EXPECT_EQ(game().score, 500);

    pause();
    press("button_reset.png");
    press("button_yes.png");
    // The new game starts at 0, and the 500 points of the old one have become the best.
    EXPECT_THAT(texts(), ElementsAre("0", "500"));
    EXPECT_EQ(game().board, Board{});
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen"));
}

TEST_F(Popups, AShapeStillInHandCannotBringBackAGameThatWasReset) {
    // The first finger keeps the shape over a free cell while a second one works the popup. When
    // the first lets go, the drop belongs to the old game and must not be saved over the new one.
    hold(0, {0, 0});
    pause();
    for (const char* frame : {"button_reset.png", "button_yes.png"}) {
        // The position is looked up within the loop because the yes button does not exist until
        // reset has been pressed.
        const Vec2 button = spritesOf(frame).at(0).position;
        app.down(button, 1);
        app.up(button, 1);
    }
    app.finishFade();
    release();
    EXPECT_EQ(Progress(Mode::Classic).keptGame().value().score, 0);
}

TEST_F(Popups, HomeStoresTheBestAndKeepsTheGame) {
    // Otherwise the tutorial would come between the menu and the kept game.
    Progress::finishTutorial();
    pause();
    press("button_game_home.png");
    EXPECT_EQ(screen(), "MenuSceneTotal");
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen"));

    app.restart();
    press("button_game_Zirna.png");
    EXPECT_EQ(game(), lastMoveGame(500));
    EXPECT_EQ(settings().getInt(kClassicBest), 500);
}

TEST_F(Popups, GameOverReplacesAnOpenPausePopup) {
    play(0, {0, 0});
    // The key comes right after the drop, before the end of the game has shut out input, so the
    // pause popup does open.
    app.key();
    app.wait(3);
    EXPECT_EQ(popupCount(), 1u);
    press("button_replay.png");
    EXPECT_EQ(game().score, 0);
}

TEST_F(Popups, TheLongestScoresStayOnTheScreenAndOnThePanel) {
    // After the last drop the score is 2000000001, which still fits in an int.
    resume(lastMoveGame(2'000'000'000));
    play(0, {0, 0});
    app.wait(3);
    // Opening the scene again starts a new game, so the number now appears only as the best: once
    // on the screen, which is 480 wide, and once on the panel.
    app.open("zirna");
    open(TYPE_POPUP_GAME_OVER);
    std::vector<float> rightEnds;
    for (const auto& node : app.tree()) {
        if (node.text == "2000000001") rightEnds.push_back(node.box.right);
    }
    EXPECT_THAT(rightEnds, ElementsAre(testing::Lt(480), testing::Lt(420)));
}

TEST_F(Popups, TheBoardShowsForAsLongAsTheViewButtonIsHeld) {
    open(TYPE_POPUP_GAME_OVER);
    const Vec2 replay = spritesOf("button_replay.png").at(0).position;
    // One finger holds the view button while another taps where the replay button was. The hidden
    // button must not react, and letting go anywhere brings the popup back.
    app.down({400, 758}, 1);
    app.tap(replay);
    EXPECT_FALSE(isGameOverShown());
    app.up({10, 10}, 1);
    EXPECT_TRUE(isGameOverShown());
    EXPECT_THAT(sentMessages(), IsEmpty());
}

TEST_F(Popups, TheKeptGameCanBeContinuedOrGivenUp) {
    open(TYPE_POPUP_LOAD_GAME);
    press("button_resume.png");
    EXPECT_EQ(popupCount(), 0u);
    EXPECT_EQ(game().score, 500);
    EXPECT_THAT(sentMessages(), IsEmpty());

    // Giving up is tried on the same game after it has been continued, so only the reset button
    // can account for the score of 0.
    open(TYPE_POPUP_LOAD_GAME);
    press("button_reset.png");
    EXPECT_EQ(game().score, 0);
}

}  // namespace
}  // namespace tarvel::zirna
