/*
 * Plays through the size chooser and the tutorial of Dubbla by pressing buttons and dragging
 * pages, and reads the outcome from screen names, texts, sprites and messages to the platform.
 * Reading the messages also clears them, so each expectation covers what was sent since the one
 * before. Choices must outlast a restart, which the first test checks by restarting the app
 * halfway.
 */
#include <algorithm>

#include "DubblaTest.h"

namespace tarvel::dubbla {
namespace {

using testing::ElementsAre;

class ChooserTest : public DubblaTest {
protected:
    bool showsFile(std::string_view path) const {
        return std::ranges::any_of(app.tree(),
                                   [&](const drive::NodeView& node) { return node.file == path; });
    }

    // The second of waiting lets the page come to rest. Dragging from 400 to 100 goes one page on,
    // the reverse one page back.
    void dragPages(float fromX, float toX) {
        app.drag({fromX, 400}, {toX, 400});
        app.wait(1);
    }
};

TEST_F(ChooserTest, ANewPlayerPicksASizeReadsTheTutorialOnceAndPlays) {
    press("button_game_Dubbla.png");
    EXPECT_THAT(sentMessages(), ElementsAre("hideAdBanner"));
    // From the smallest size the left arrow wraps round to the largest, 8x8, hence the 64 cells
    // below.
    press("arrow_left.png");
    press("button_start_game.png");
    ASSERT_EQ(screen(), "PopupTutorial_Dubbla");
    EXPECT_THAT(sentMessages(), ElementsAre("hideAdBanner"));

    dragPages(400, 100);
    press("tutorial_play_game.png");
    ASSERT_EQ(screen(), "GameScene_Dubbla");
    EXPECT_EQ(spritesOf("bg_card.png").size(), 64U);
    EXPECT_THAT(sentMessages(), ElementsAre("showAdBanner", "showAdFullScreen"));

    // Both the chosen size and the fact that the tutorial was read must survive, so the second
    // start goes straight to the game.
    app.restart();
    press("button_game_Dubbla.png");
    EXPECT_TRUE(showsText("Huge(8x8)"));
    // Called only to drop the messages sent so far, so that the next check sees those of the start
    // button alone.
    sentMessages();
    press("button_start_game.png");
    EXPECT_EQ(screen(), "GameScene_Dubbla");
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen", "showAdBanner"));
}

TEST_F(ChooserTest, TheArrowsGoRoundTheFiveSizes) {
    // A new player begins at Tiny, so the list starts with the size after it and the fifth press
    // comes back round.
    const std::pair<const char*, const char*> sizes[] = {{"Classic(4x4)", "Dubbla/logo_4.jpg"},
                                                         {"Big(5x5)", "Dubbla/logo_5.jpg"},
                                                         {"Bigger(6x6)", "Dubbla/logo_6.jpg"},
                                                         {"Huge(8x8)", "Dubbla/logo_8.jpg"},
                                                         {"Tiny(3x3)", "Dubbla/logo_3.jpg"}};
    app.open("dubbla-chooser");
    for (const auto& [name, logo] : sizes) {
        press("arrow_right.png");
        EXPECT_THAT(texts(), ElementsAre(name));
        EXPECT_TRUE(showsFile(logo)) << logo;
    }
}

TEST_F(ChooserTest, AStoredSizeThatIsNoneCountsAsAbsent) {
    // The values include 7, which lies between two real sizes: being within the range is not
    // enough. The setting is written before the chooser is opened, as it is read from there.
    for (const int side : {-4, 2, 7, 9, 1000}) {
        settings().setInt("COUNT_ROW_COLUMN_GAME", side);
        app.open("dubbla-chooser");
        EXPECT_THAT(texts(), ElementsAre("Tiny(3x3)")) << side;
    }
}

TEST_F(ChooserTest, SendsTheHighScoresAndLeadsBackToTheHub) {
    app.open("dubbla-chooser");
    press("button_high_scores.png");
    press("button_menu_game.png");
    EXPECT_EQ(screen(), "MenuSceneTotal");
    EXPECT_THAT(sentMessages(), ElementsAre("hideAdBanner", "submitHighScoreLeaderboard", "showAdBanner"));
}

TEST_F(ChooserTest, TheTutorialsCaptionMarkerAndButtonFollowThePage) {
    app.open("dubbla-tutorial");
    dragPages(400, 100);
    EXPECT_THAT(texts(), ElementsAre("When two tiles", "with same number touch!", "the merge into one!"));
    // The last sprite with this picture is the marker; it moves 30 units for a page, from 225 to
    // 255.
    EXPECT_THAT(spritesOf("dot.png").back().position, IsAt(255, 40));

    dragPages(100, 400);
    EXPECT_THAT(texts(), ElementsAre("Swipe to move all tiles!"));
    EXPECT_THAT(spritesOf("dot.png").back().position, IsAt(225, 40));
    // On the first page a tap here must not leave the tutorial. Finishing the fade first gives a
    // change of screen time to show, so the check cannot pass too early.
    app.tap({240, 123});
    app.finishFade();
    EXPECT_EQ(screen(), "PopupTutorial_Dubbla");
}

}  // namespace
}  // namespace tarvel::dubbla
