/*
 * Runs the hub with StandIn as the bridge's transport, in the place of a phone's native side. The
 * tests press the hub's buttons or call what a game would call, then look at the dialogs, the
 * stored settings and the number of times the app was asked to close.
 */
#include "host/desktop/StandIn.h"

#include "shell/bridge/CallBackNativeAd.h"
#include "shell/hub/MenuSceneTotal.h"
#include "support/AppTest.h"

namespace tarvel {
namespace {

class Desktop : public AppTest {
protected:
    // The body runs after the members are built, so the bridge gets the address of a finished
    // object.
    Desktop() { bridge().setTransport(&standIn); }

    void pressAndWait(std::string_view frame) {
        press(frame);
        app.wait(0.6f);
    }

    int leavings = 0;
    StandIn standIn{[this] { ++leavings; }};
};

TEST_F(Desktop, AsksBeforeLeaving) {
    pressAndWait("button_quit_total.png");
    // Without the dialog on top, this tap would enter a game.
    app.tap({240, 677});
    pressAndWait("dialog_stay.png");
    EXPECT_EQ(screen(), "MenuSceneTotal") << "the dialog takes every touch";

    // Back opens the dialog, closes it and opens it again, so it is up for the press below.
    for (const bool open : {true, false, true}) {
        app.key(Key::Back);
        app.wait(0.6f);
        EXPECT_EQ(showsFrame("dialog_leave.png"), open);
    }
    EXPECT_EQ(leavings, 0);
    press("dialog_leave.png");
    CallBackNativeAd_Zirna::getInstance()->exitGame();
    // One from the dialog's button and one from exitGame, which leaves without asking.
    EXPECT_EQ(leavings, 2);
}

TEST_F(Desktop, ShowsTheEightBestScoresAndThatThereIsNoStore) {
    settings().setInt("HIGH_SCORE_TYPE_8", 4096);
    pressAndWait("button_topScore_total.png");
    // Only one of the eight scores is stored, so the other seven read as 0.
    EXPECT_EQ(std::ranges::count(texts(), "0"), 7);
    EXPECT_EQ(texts().back(), "4096");
    pressAndWait("dialog_ok.png");

    pressAndWait("button_rate_total.png");
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("no store")));
}

TEST_F(Desktop, PutsTheRatingOff) {
    settings().setInt("countplaygametotal", 6);
    MenuSceneTotal::returnFromGame();
    app.wait(2);
    // The count starts again from zero, which puts the next request off.
    EXPECT_EQ(settings().getInt("countplaygametotal"), 0);
}

TEST_F(Desktop, LetsAHintBeEarnedByVideo) {
    app.open("tracel-stage", {1, 1});
    const int hints = settings().getInt("savecounthintgame");
    app.openPopup(8);
    app.wait(0.6f);
    press("Watch");
    app.wait(1.1f);
    press("OK");
    EXPECT_EQ(settings().getInt("savecounthintgame"), hints + 1);
}

}  // namespace
}  // namespace tarvel
