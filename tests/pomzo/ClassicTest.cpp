/*
 * Covers the classic mode from the level select through a won or lost level to what is stored.
 * Levels are played either in full, by playToTheEnd with a known random generator, or in one shot
 * on a tiny board. The star file and the current level are then read back, often after a restart.
 * On screen and when opened, levels count from 1, but in storage from 0.
 */
#include <fmt/core.h>

#include "PomzoTest.h"
#include "pomzo/classic/ItemLevel_Pomzo.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kStarFile = "SaveCountStarLevelGame.plist";
constexpr const char* kGoalTable = "Pomzo/DataGoalStarLevel.plist";

class Classic : public PomzoTest {
protected:
    // The menu goes first because its first visit creates the star files. The write then replaces
    // the whole file before the level select reads it.
    void openLevelsWith(const ValueMap& stars, int currentLevel) {
        app.open("pomzo-menu");
        saves().write(kStarFile, stars);
        settings().setInt("CurrentLevelPlay", currentLevel);
        app.open("pomzo-levels");
        app.wait(2);
    }

    ClassicGame playLevel(int number, bool well) {
        // The scene draws from the shared generator as it opens, so the seed is set first.
        // playToTheEnd gets a second generator in the same state and can foresee the same balls.
        sharedRandom() = Random(5);
        app.open("pomzo-classic", {number});
        return playToTheEnd(Random(5), well);
    }
};

TEST_F(Classic, AWinFromTheHubEarnsStarsThatAreStillThereAfterARestart) {
    // With these goals a win misses three stars but gets two, a result that no default would give
    // by chance.
    replaceAsset(kGoalTable, ValueMap{{"Level_0_GoalStar_3", 1}, {"Level_0_GoalStar_2", 99}});
    press("button_game_Pomzo.png");
    press("button_classic.png");
    // Copied before the press, since opening the level uses up random numbers.
    const Random atStart = sharedRandom();
    press("unlock_level.png");
    EXPECT_THAT(sentMessages(), ElementsAre("hideAdBanner", "hideAdBanner", kAd));
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Level", "1", "5"));

    ASSERT_EQ(playToTheEnd(atStart, true).status(), ClassicGame::Status::won);
    EXPECT_THAT(app.takeSounds(), Contains("Pomzo/sounds_pomzo/winGame.wav"));
    app.wait(3.2f);
    EXPECT_EQ(spritesOf("star_win.png").size(), 2);
    press("NextLevel.png");
    EXPECT_TRUE(showsText("2"));
    EXPECT_THAT(sentMessages(), ElementsAre("hideAdBanner"));

    app.restart();
    app.open("pomzo-levels");
    EXPECT_EQ(spritesOf("star_level.png").size(), 2);
    // The level just won and the one after it.
    EXPECT_EQ(spritesOf("unlock_level.png").size(), 2);
    EXPECT_EQ(saves().read(kStarFile).size(), 510);
}

TEST_F(Classic, AReplayNeverLowersTheStarsOrTheLevelReached) {
    replaceAsset(kGoalTable, "");
    openLevelsWith({{"ItemCountStarLevel0", 2}, {"ItemCountStarLevel7", 3}}, 8);
    ASSERT_EQ(playLevel(1, true).board().stars(), 1);
    app.takeMissing();
    app.wait(1);
    // The replay won one star, and the two already stored stay.
    EXPECT_EQ(Manager::loadCountStarWithLevel(0), 2);

    openBoard("...00");
    shoot({250, 700});
    app.wait(1);
    app.takeMissing();
    // A better result does replace the old one: three stars over two.
    EXPECT_EQ(Manager::loadCountStarWithLevel(0), 3);
    EXPECT_EQ(Manager::loadCountStarWithLevel(7), 3);
    // Winning the first level again would suggest 1, but the level reached stays at 8.
    EXPECT_EQ(Manager::currentLevelPlay(), 8);
}

TEST_F(Classic, AWinIsStoredBeforeItsAdvertisementCanTakeThePlayerAway) {
    openBoard("...00");
    // With four finished levels counted, the next win brings the advertisement.
    Manager::countFinishedLevelPlay = 4;
    shoot({250, 700});
    EXPECT_THAT(sentMessages(), ElementsAre(kAd));
    // Restarts with no wait after the shot, so only what was written by the time the advertisement
    // went out can survive.
    app.restart();
    EXPECT_EQ(Manager::loadCountStarWithLevel(0), 3);
    EXPECT_EQ(Manager::currentLevelPlay(), 1);
}

TEST_F(Classic, ALostLevelBringsAnAdvertisementSavesNothingAndCanBeReplayed) {
    ASSERT_EQ(playLevel(12, false).status(), ClassicGame::Status::lost);
    app.wait(1.2f);
    EXPECT_THAT(sentMessages(), ElementsAre("hideAdBanner", kAd));
    EXPECT_TRUE(showsFrame("textGameOver.png"));
    EXPECT_EQ(Manager::currentLevelPlay(), 0);

    press("Replay.png");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_TRUE(showsText("12"));
    EXPECT_EQ(board()->grid().balls().size(), classicLayout(12).size());
    shoot(kStraightUp);
    // The replayed level starts with a fresh count of five shots, and one shot leaves four.
    EXPECT_TRUE(showsText("4"));
}

TEST_F(Classic, TheSceneAndTheRulesAgreeOnWholeGames) {
    // There is no expectation here: a disagreement can only surface inside playLevel.
    for (const int level : {27, 70, 279}) playLevel(level, true);
}

TEST_F(Classic, TheLevelSelectOpensOnThePageOfTheNextLevelWhateverIsStored) {
    const struct {
        int currentLevel;
        const char* label;
        std::size_t open;
    } cases[] = {{0, "30 / 510", 1},    {30, "60 / 510", 1},  {509, "510 / 510", 1},
                 {510, "510 / 510", 0}, {-77, "30 / 510", 1}, {2147483647, "510 / 510", 0}};
    for (const auto& [currentLevel, label, open] : cases) {
        openLevelsWith({}, currentLevel);
        EXPECT_TRUE(showsText(label)) << currentLevel;
        EXPECT_EQ(spritesOf("unlock_level.png").size(), open);
        EXPECT_EQ(spritesOf("lock_level.png").size(), 30 - open);
    }
    // All 510 items exist at once, while the sprite counts above cover the 30 on the page shown.
    EXPECT_EQ(nodesOf<ItemLevel_Pomzo>().size(), 510);
}

TEST_F(Classic, OnlyOneToThreeStoredStarsShow) {
    openLevelsWith({{"ItemCountStarLevel0", 1},
                    {"ItemCountStarLevel1", "3"},
                    {"ItemCountStarLevel2", 99},
                    {"ItemCountStarLevel3", -2},
                    {"ItemCountStarLevel4", ValueList{1}}},
                   0);
    EXPECT_EQ(spritesOf("unlock_level.png").size(), 4);
    // Level 0 shows one star and level 1 shows three, its number being read from text. The 99, the
    // -2 and the list show none.
    EXPECT_EQ(spritesOf("star_level.png").size(), 4);
}

TEST_F(Classic, TheLevelAfterTheLastWonIsOpenWhenTheStoredLevelFellBehind) {
    const auto wonUpTo = [](int count) {
        ValueMap stars;
        for (int level = 0; level < count; ++level) stars[fmt::format("ItemCountStarLevel{}", level)] = 1;
        return stars;
    };
    // A kill between a win's two writes leaves the key one level short.
    openLevelsWith(wonUpTo(5), 4);
    // Levels 0 to 4 are won and level 5 follows the last win, though the stored key says 4.
    EXPECT_EQ(spritesOf("unlock_level.png").size(), 6);
    EXPECT_EQ(spritesOf("lock_level.png").size(), 24);

    openLevelsWith(wonUpTo(30), 29);
    EXPECT_TRUE(showsText("60 / 510"));
    // Level 29 was the last on its page, so the next open level is the first of the second page.
    EXPECT_EQ(spritesOf("unlock_level.png").size(), 1);
    EXPECT_EQ(spritesOf("lock_level.png").size(), 29);

    // A key that is ahead of the stars still opens its level.
    openLevelsWith(wonUpTo(2), 7);
    // Levels 0 and 1 are won, 2 follows them, and 7 is opened by the key alone.
    EXPECT_EQ(spritesOf("unlock_level.png").size(), 4);
}

TEST_F(Classic, OnlyATapOnAnOpenLevelStartsIt) {
    openLevelsWith({}, 8);
    const Vec2 level9{325, 566};
    app.tap({240, 566});
    // Twenty units are too far for a tap and too short to turn the page, so nothing happens.
    app.drag(level9, level9 - Vec2{20, 0});
    app.wait(1);
    app.drag(level9, {20, 566});
    app.wait(1);
    EXPECT_TRUE(showsText("60 / 510"));
    // Turns back to the first page. The finger lifts right over the open level, and that must not
    // start it.
    app.drag({20, 566}, level9);
    app.wait(1);
    ASSERT_EQ(screen(), "LevelScene_Pomzo");

    // Three units still count as a tap, as a finger is never quite still.
    app.drag(level9, level9 - Vec2{3, 0});
    app.finishFade();
    EXPECT_EQ(screen(), "GameScene_Pomzo");
    EXPECT_TRUE(showsText("9"));
}

}  // namespace
}  // namespace tarvel::pomzo
