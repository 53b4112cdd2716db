/*
 * Opens popups over a stage or the menu and checks what their buttons do: what closes, what is
 * sent to the native side and what is saved. A popup comes by the key, by playing on, or straight
 * from app.openPopup(). sentMessages() hands over the messages and clears them, so its calls split
 * a test into stretches. The board and the buttons under a popup must not react.
 */
#include "TracelTest.h"
#include "shell/ui/SoundSwitch.h"

namespace tarvel::tracel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Popups : public TracelTest {
protected:
    void pause() {
        app.key();
        app.wait(0.6f);
    }
    void answerAboutVideo(const char* event) { answer("handleIapFromNative", "keyFromNative", event); }
};

TEST_F(Popups, PauseHoldsTheBoardAndLeadsOnwards) {
    play(triangle(), 3, 7);
    EXPECT_TRUE(showsText("7/50"));
    draw({1, 2});
    press(kPause);
    // The button and then the key both ask for a pause; one popup must be all that comes of it.
    pause();
    EXPECT_EQ(nodesOf<Popup>().size(), 1u);

    press(kUndo);
    press("button_high_score.png");
    EXPECT_THAT(sentMessages(), ElementsAre("submitHighScoreLeaderboard"));
    press("button_sound_on.png");
    EXPECT_FALSE(SoundSwitch::isOn());
    press("button_resume.png");
    app.wait(0.1f);
    EXPECT_THAT(nodesOf<Popup>(), IsEmpty());
    EXPECT_EQ(moveCount(), 1u);

    pause();
    EXPECT_TRUE(showsFrame("button_sound_off.png"));
    press("button_stage_select.png");
    EXPECT_TRUE(showsText("Level Pack 3") && showsFrame("Item_level_enable.png"));

    play(triangle());
    pause();
    press("button_home.png");
    EXPECT_TRUE(showsText("Level Pack"));
    // The answer comes after the stage has been left, so nothing may be sent because of it.
    answerAboutVideo("rewardVideo_can_show");
    EXPECT_THAT(sentMessages(), IsEmpty());
}

TEST_F(Popups, AButtonThatIsLetGoUnderAPopupDoesNothing) {
    play(triangle());
    for (const char* button : {kPause, kHint}) {
        const Vec2 place = spritesOf(button).at(0).position;
        // The finger goes down before the popup opens and up after it, so the press began on a
        // live button and still must not count.
        app.down(place);
        pause();
        app.up(place);
        EXPECT_EQ(nodesOf<Popup>().size(), 1u);
        press("button_resume.png");
        app.wait(0.1f);
    }
    EXPECT_EQ(ManagerGame_Tracel::hintCount(), 25);
}

TEST_F(Popups, PlayingOnBringsAVideoThatEarnsAHint) {
    play(triangle(), 2, 1);
    // The number of solves before the offer is left open, but it must come within eight presses of
    // Continue. The next stage's file is put in place first, as Continue may open it.
    for (int stage = 2; !showsText("Lucky Chance"); ++stage) {
        ASSERT_LE(stage, 9);
        putStage(2, stage);
        solve();
        app.wait(1.5f);
        sentMessages();
        press(kContinue);
    }
    const int stage = ManagerGame_Tracel::mStageCurrentPlay;
    EXPECT_EQ(solvedCounts()[1], stage);

    press("Watch");
    // An unknown answer must add no message; only the next one may lead to handleWatchVideoReward.
    answerAboutVideo("something else");
    answerAboutVideo("rewardVideo_can_show");
    app.wait(1);
    ManagerGame_Tracel::adCadence = {};  // An ordinary start would now bring an advertisement.
    press("OK");
    EXPECT_THAT(sentMessages(),
                ElementsAre("canShowWatchVideoReward", "handleWatchVideoReward", "getInfoWatchRewardVideo"));
    EXPECT_EQ(ManagerGame_Tracel::mStageCurrentPlay, stage);

    // With this event the hint is credited, 25 + 1 = 26, and the restart shows that it was saved.
    answerAboutVideo("watched_reward_video");
    EXPECT_TRUE(showsText("26"));
    app.restart();
    EXPECT_EQ(ManagerGame_Tracel::hintCount(), 26);
}

TEST_F(Popups, TutorialsTakeThePlaceOfAnAdvertisementOnTwoStages) {
    const struct {
        int pack;
        int stage;
        const char* title;
    } starts[] = {{1, 10, "One Directional"}, {1, 20, "Draw Twice"}, {2, 10, nullptr}, {1, 11, nullptr}};
    for (const auto& start : starts) {
        putStage(start.pack, start.stage);
        // Opened without play(), which would throw away the messages compared below.
        app.open("tracel-stage", {start.pack, start.stage});
        app.wait(0.6f);
        EXPECT_EQ(sentMessages(), start.title ? Strings{} : Strings{"showAdFullScreen"});
        if (start.title) {
            EXPECT_TRUE(showsText(start.title));
            draw({3, 1});
            EXPECT_EQ(moveCount(), 0u);
            press("OK");
        }
        draw({3, 1});
        EXPECT_EQ(moveCount(), 1u);
    }
}

TEST_F(Popups, TheHandWaitsThenToursItsCornersAgainAndAgain) {
    const Vec2 a{-150, 110}, b{150, 110}, c{150, -90}, d{-150, -90}, left{-150, 25}, right{150, 25};
    const std::pair<int, std::vector<Vec2>> tours[] = {{10, {a, b, c, d, a, b}},
                                                       {20, {left, right, left, right}}};
    for (const auto& [stage, corners] : tours) {
        play(triangle(), 1, stage);
        app.wait(1.2f);
        const Node* hand = spritesOf("hand_tutorial.png").at(0).node;
        EXPECT_EQ(hand->position(), corners.front());

        for (const Vec2 corner : corners) {
            // Goes frame by frame and compares exactly, so the hand must stand on the corner
            // itself in some frame, at most 135 frames after the last corner. The first one takes
            // no frames, as the hand already waits there.
            for (int frame = 0; frame < 135 && hand->position() != corner; ++frame) app.frames(1);
            EXPECT_EQ(hand->position(), corner);
        }
        EXPECT_EQ(hand->scale(), 1);
    }
}

TEST_F(Popups, ATutorialWaitsWhileThePausePopupIsOverIt) {
    play(triangle(), 1, 20);
    pause();
    EXPECT_FALSE(showsText("Draw Twice"));
    press("button_high_score.png");  // where the tutorial has its OK
    EXPECT_THAT(sentMessages(), ElementsAre("submitHighScoreLeaderboard"));

    press("button_resume.png");
    app.wait(0.1f);
    // The tutorial takes its OK again, so the pause only hid it and did not close it.
    press("OK");
    EXPECT_THAT(nodesOf<Popup>(), IsEmpty());
}

TEST_F(Popups, EachDialogButtonSendsItsMessageAndClosesOrStays) {
    const struct {
        ccTypePopup kind;
        const char* button;
        Strings messages;
        bool closes;
    } presses[] = {
        {TYPE_POPUP_EXIT, "Resume Game", {}, true},
        {TYPE_POPUP_EXIT, "Exit Game", {"exitGameNow"}, false},
        {TYPE_POPUP_ERROR_INTERNET, "OK", {}, true},
        {TYPE_POPUP_RATE_GAME, "Cancel", {}, true},
        {TYPE_POPUP_RATE_GAME, "Rate 5 Stars", {"rateGame"}, true},
        {TYPE_POPUP_WATCH_VIDEO_AWARD, "Cancel", {}, true},
        {TYPE_POPUP_DAILY_BONUS, "OK", {}, true},
        {TYPE_POPUP_UPDATE, "button_update.png", {}, false},
    };
    // A fresh menu for each row, since some dialogs stay open after their button.
    for (const auto& row : presses) {
        app.open("tracel-menu");
        app.openPopup(row.kind);
        app.wait(0.6f);
        press(row.button);
        app.wait(0.1f);
        EXPECT_EQ(sentMessages(), row.messages) << row.button;
        EXPECT_EQ(nodesOf<Popup>().empty(), row.closes) << row.button;
    }
    // The rows together must leave one hint more than the starting 25, and both values must
    // survive the restart.
    app.restart();
    EXPECT_EQ(settings().getInt("isrategame"), 68);
    EXPECT_EQ(settings().getInt("savecounthintgame"), 26);
}

TEST_F(Popups, TheTitleMenuHasItsButtonsOnScreenAndAsksOnceBeforeLeaving) {
    app.open("tracel-menu");
    EXPECT_TRUE(showsFrame("name_game.png"));
    for (const auto& node : app.tree()) {
        if (!node.frame.starts_with("button_")) continue;
        EXPECT_TRUE(Rect::at({}, kScreenSize).contains(node.box)) << node.frame;
    }
    press("button_like.png");
    press("button_high_score.png");
    EXPECT_THAT(sentMessages(), ElementsAre("rateGame", "submitHighScoreLeaderboard"));
    press("button_sound_on.png");
    EXPECT_FALSE(SoundSwitch::isOn());

    pause();
    // A second key press must not stack another dialog, or the single Resume Game would leave the
    // play button covered.
    pause();
    press("Resume Game");
    app.wait(0.1f);
    press("button_play.png");
    EXPECT_EQ(screen(), "LevelScene_Tracel");
}

}  // namespace
}  // namespace tarvel::tracel
