/*
 * Follows the menu and the popups of the mode: which screen a button leads to, what is sent over
 * the bridge, and what the files keep. Most popup tests open a level, put one popup over it and
 * press a button. sentMessages is also called for its side effect of emptying the log, so that a
 * later check sees only what came after.
 */
#include <fstream>

#include "PomzoTest.h"

namespace tarvel::pomzo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Menu = PomzoTest;

TEST_F(Menu, TheFirstVisitMakesTheStarFilesAndLaterOnesLeaveThemAlone) {
    app.open("pomzo-menu");
    EXPECT_EQ(saves().read("SaveCountStarLevelGame.plist").size(), 510);
    EXPECT_EQ(saves().read("SaveCountStarsActionPuzzle.plist").size(), 300);
    // Takes the whole star list together with the index and the stars that change. 299 is the last
    // of the 300 puzzles.
    Manager::saveCountStarActionPuzzleWithLevel(Manager::loadCountStarLevelActionPuzzle(), 299, 2);

    app.restart();
    app.open("pomzo-menu");
    // Looks into the file as well as through Manager, so a value held only in memory would not
    // pass.
    EXPECT_EQ(valueAt(saves().read("SaveCountStarsActionPuzzle.plist"), "ItemCountStarActionPuzzle299"), 2);
    EXPECT_EQ(Manager::loadCountStarWithLevelActionPuzzle(299), 2);
}

TEST_F(Menu, DamagedSettingsCostNoStarsAndNoLevel) {
    app.open("pomzo-menu");
    // The list has two entries and the index is 41, so saving has to cope with a list that is too
    // short and still keep the 3 of level 0.
    Manager::saveCountStarWithLevel({3, 1}, 41, 2);
    Manager::saveCountStarActionPuzzleWithLevel({}, 0, 3);
    // The temporary stream closes at the end of the statement, so the broken file is complete
    // before the restart.
    std::ofstream(saves().pathOf("settings.plist")) << "<plist><di";

    app.restart();
    // Proves that the damage took: the flag is lost and the menu takes this for a first visit. It
    // must not create the star files anew over the old ones.
    ASSERT_EQ(settings().getInt("IsStartInitialGame"), 0);
    app.open("pomzo-menu");
    EXPECT_EQ(Manager::loadCountStarWithLevel(0), 3);
    EXPECT_EQ(Manager::loadCountStarWithLevel(41), 2);
    EXPECT_EQ(Manager::loadCountStarWithLevelActionPuzzle(0), 3);
    // The stored level went with the settings, so it is worked out from the stars: the last win is
    // 41 and the next level 42.
    EXPECT_EQ(Manager::currentLevelPlay(), 42);
}

TEST_F(Menu, LeadsToTheModesAndBackToTheHubWithItsBanner) {
    app.open("pomzo-menu");
    press("button_classic.png");
    EXPECT_EQ(screen(), "LevelScene_Pomzo");
    press("back_level.png");
    sentMessages();
    press("back_level_puzzle.png");
    EXPECT_EQ(screen(), "MenuSceneTotal");
    EXPECT_THAT(sentMessages(), ElementsAre("showAdBanner"));

    app.open("pomzo-menu");
    press("button_survival.png");
    EXPECT_TRUE(showsText("Score"));
}

class Popups : public PomzoTest {
protected:
    void openOn(const char* screen, const drive::Numbers& level, ccTypePopup kind) {
        app.open(screen, level);
        app.openPopup(kind);
        // Lets the popup finish opening before a button is pressed, then drops the messages sent
        // on the way here.
        app.wait(1.3f);
        sentMessages();
    }
};

TEST_F(Popups, ButtonsLeadWhereTheyShould) {
    const char* const kClose = "button_close_popup.png";
    const char* const kBanner = "hideAdBanner";
    // Each row gives the screen after the press, the exact messages, and whether the popup
    // remains. Closing a win leads to the level select, while closing a lost game leads to the
    // menu.
    const struct {
        ccTypePopup kind;
        const char* button;
        const char* screen;
        Strings messages;
        bool staysOpen = false;
    } cases[] = {
        {TYPE_POPUP_PAUSE, "button_rate.png", "GameScene_Pomzo", {"rateGame"}, true},
        {TYPE_POPUP_PAUSE, "Replay.png", "GameScene_Pomzo", {kAd, kBanner}},
        {TYPE_POPUP_WIN_CLASSIC, "Replay.png", "GameScene_Pomzo", {kBanner}},
        {TYPE_POPUP_WIN_CLASSIC, "home.png", "MenuScene_Pomzo", {kBanner}},
        {TYPE_POPUP_WIN_CLASSIC, kClose, "LevelScene_Pomzo", {}},
        {TYPE_POPUP_GAME_OVER_CLASSIC, "home.png", "MenuScene_Pomzo", {kBanner}},
        {TYPE_POPUP_GAME_OVER_CLASSIC, kClose, "MenuScene_Pomzo", {kBanner}},
        {TYPE_POPUP_GAME_OVER_ARCADE, kClose, "MenuScene_Pomzo", {kBanner}},
        {TYPE_POPUP_EXIT, "button_no.png", "GameScene_Pomzo", {}},
        {TYPE_POPUP_EXIT, "button_yes.png", "GameScene_Pomzo", {"exitGameNow"}, true},
        {TYPE_POPUP_UPDATE, "button_update.png", "GameScene_Pomzo", {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.kind << " " << test.button);
        // Manager keeps static state from level to level, which would otherwise let one row change
        // the messages of the next.
        Manager::forget();
        openOn("pomzo-classic", {1}, test.kind);
        press(test.button);
        app.wait(0.1f);
        EXPECT_EQ(screen(), test.screen);
        EXPECT_THAT(sentMessages(), ElementsAreArray(test.messages));
        EXPECT_EQ(popups().size(), test.staysOpen ? 1 : 0);
    }
}

TEST_F(Popups, TheLastLevelHasNoNext) {
    openOn("pomzo-classic", {509}, TYPE_POPUP_WIN_CLASSIC);
    press("NextLevel.png");
    EXPECT_TRUE(showsText("510"));
    app.openPopup(TYPE_POPUP_WIN_CLASSIC);
    app.wait(1.3f);
    // On the last level the button is dimmed and does nothing. Level 510 has index 509, which must
    // not grow.
    press("NextLevel.png");
    EXPECT_EQ(spritesOf("NextLevel.png").at(0).opacity, 140);
    EXPECT_EQ(Manager::mLevelGamePlay, 509);
}

TEST_F(Popups, AWinShowsAsManyStarsAsWereWon) {
    for (int stars = 0; stars <= 3; ++stars) {
        app.open("pomzo-classic", {1});
        // Set before the popup opens, since the popup shows the stars of the scene below it.
        scene()->setCountStarPuzzleGame(stars);
        app.openPopup(TYPE_POPUP_WIN_CLASSIC);
        // The stars appear one after another, and this is long enough for all three.
        app.wait(3.2f);
        EXPECT_EQ(spritesOf("star_win.png").size(), stars);
    }
}

TEST_F(Popups, AnEndPopupTakesTouchesAtOnceAndSendsItsAdvertisementInTime) {
    const struct {
        ccTypePopup kind;
        Strings atOnce, soonAfter;
    } cases[] = {{TYPE_POPUP_WIN_CLASSIC, {kAd}, {}},
                 {TYPE_POPUP_WIN_ACTION_PUZZLE, {}, {kAd}},
                 {TYPE_POPUP_GAME_OVER_ACTION_PUZZLE, {}, {kAd}},
                 {TYPE_POPUP_GAME_OVER_ARCADE, {}, {}}};
    for (const auto& test : cases) {
        app.open("pomzo-classic", {1});
        // Set anew for each row, because the advertisement depends on this count.
        Manager::countFinishedLevelPlay = 4;
        sentMessages();
        app.openPopup(test.kind);
        // Tapped without a wait: the popup has to catch touches while still opening, or the tap
        // would fire a ball behind it.
        app.tap(kStraightUp);
        EXPECT_FALSE(scene()->isShotFlying());
        EXPECT_EQ(sentMessages(), test.atOnce);
        app.wait(0.25f);
        EXPECT_EQ(sentMessages(), test.soonAfter);
        EXPECT_FALSE(showsFrame("bg_Popup_Exit.png"));
    }
}

TEST_F(Popups, TheSoundSwitchClicksOnlyOnTheWayOffAndIsRemembered) {
    openOn("pomzo-classic", {1}, TYPE_POPUP_PAUSE);
    press("sound_on.png");
    EXPECT_THAT(app.takeSounds(), ElementsAre("Pomzo/sounds_pomzo/click_button.wav"));
    // Opens the popup on another screen, so the switch must be read from shared state and not from
    // the old popup.
    openOn("pomzo-survival", {}, TYPE_POPUP_PAUSE);
    press("sound_off.png");
    // The press that turns the sound on is silent, unlike the one that turned it off.
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    EXPECT_EQ(audio().effectVolume(), 1);
}

TEST_F(Popups, ReplayingLeavesNoNodesBehind) {
    const auto replay = [this] {
        shoot(kStraightUp);
        app.key();
        app.wait(0.6f);
        press("Replay.png");
        // Gives the old scene's nodes time to be released before they are counted.
        app.frames(2);
        return Node::count();
    };
    app.open("pomzo-classic", {1});
    // The baseline is a first replay and not the first opening, so anything created once and then
    // kept is already in both counts.
    const int nodes = replay();
    EXPECT_EQ(replay(), nodes);
}

}  // namespace
}  // namespace tarvel::pomzo
