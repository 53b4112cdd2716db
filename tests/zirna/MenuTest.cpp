/*
 * Checks the ways out of Zirna's menu and its update screen. Buttons are pressed as a player
 * would, while callbacks that no button here leads to are called on the menu itself. The results
 * are read from the name of the current screen, the pictures shown and the messages sent to the
 * platform.
 */
#include "ZirnaTest.h"
#include "zirna/scenes/MenuScene_Zirna.h"

namespace tarvel::zirna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Menu = ZirnaTest;

TEST_F(Menu, EachButtonLeadsToItsModeThroughTheTutorialIfThatIsDue) {
    for (const auto& [button, scene] : {std::pair{"button_survival.png", "SurvivalScene_Zirna"},
                                        std::pair{"button_classic.png", "GameScene_Zirna"}}) {
        // A value of 5 leaves the tutorial due. Finishing it must be remembered, since the second
        // visit to the menu goes straight to the mode.
        settings().setInt(kTutorialKey, 5);
        app.open("zirna-menu");
        EXPECT_FALSE(ManagerGame_Zirna::IsPuzzleGame || ManagerGame_Zirna::IsSurvivalGame);
        press(button);
        ASSERT_EQ(screen(), "TutorialScene_Zirna");
        finishTutorial();
        EXPECT_EQ(screen(), scene);

        app.open("zirna-menu");
        press(button);
        EXPECT_EQ(screen(), scene);
    }
}

TEST_F(Menu, TheSpareCallbacksReachTheBridgeTheVolumesAndTheExitQuestion) {
    app.open("zirna-menu");
    auto* menu = nodeOf<MenuScene_Zirna>();
    menu->callbackRateGame();
    menu->callbackTopScore();
    menu->callbackSoundGame();
    EXPECT_EQ(audio().effectVolume(), 0);

    menu->callbackQuitGame();
    app.wait(0.6f);
    press("button_quit_popup.png");
    // The popup stays open after the quit button has sent its message, so it still has to be
    // closed.
    press("button_cancel_popup.png");
    app.wait(0.1f);
    EXPECT_FALSE(showsFrame("text_exit_game.png"));
    EXPECT_THAT(sentMessages(), ElementsAre("rateGame", "submitHighScoreLeaderboard", "exitGameNow"));
}

TEST_F(Menu, TheUpdateScreenStays) {
    app.open("zirna-update");
    app.wait(0.6f);
    press("button_update.png");
    // Neither its own button nor a key may close this screen.
    app.key();
    app.wait(0.2f);
    EXPECT_TRUE(showsFrame("text_update_game.png"));
    EXPECT_THAT(sentMessages(), IsEmpty());
}

}  // namespace
}  // namespace tarvel::zirna
