/*
 * Checks the level map: how much of it is built, which levels are open, where it is scrolled to
 * and how play leads back to it. The fixture stores stars, and the tests store settings and
 * levels, before the map is opened, because the scene is built from what is stored. Levels are
 * numbered from 1 in the tests and from 0 in the settings and in the manager.
 */
#include "ActionAppTest.h"
#include "pomzo/action/map/ItemLevelActionPuzzle_Pomzo.h"
#include "pomzo/action/map/LevelSceneActionPuzzle_Pomzo.h"

namespace tarvel::pomzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kMap = "LevelSceneActionPuzzle_Pomzo";
constexpr auto kScrollKey = "SAVE_POS_SCROLL_ACTION_PUZZLE";
constexpr auto kLevelKey = "CURRENT_LEVEL_PLAY_ACTION_PUZZLE";

class ActionMap : public ActionAppTest {
protected:
    /// Opens the map with two stars on each of these levels, counted from 1.
    void openWithStars(int first, int last) {
        std::vector<int> stars(kActionLevelCount);
        // Both ends are included, so (1, 25) marks 25 levels; (1, 0) is an empty range and marks
        // none.
        std::fill(stars.begin() + first - 1, stars.begin() + last, 2);
        ManagerGame_Pomzo::prepareFirstStart();
        ManagerGame_Pomzo::saveCountStarActionPuzzleWithLevel(stars, -1, 0);
        app.open("pomzo-map");
        app.wait(0.2f);
    }

    float scrolled() const { return nodeOf<LevelSceneActionPuzzle_Pomzo>()->getPosYScrollView(); }
    Vec2 placeOf(int number) const { return nodesOf<LevelItem>().at(number - 1)->toScreen({}); }

    std::vector<int> openLevels() const {
        std::vector<int> numbers;
        const auto items = nodesOf<LevelItem>();
        for (int level = 0; level < std::ssize(items); ++level) {
            // An open level is told by its widget: its first child is a button that can be
            // pressed.
            if (dynamic_cast<PushButton*>(items[level]->children().front().get()))
                numbers.push_back(level + 1);
        }
        return numbers;
    }
};

TEST_F(ActionMap, BuildsAndOpensLevelsAsFarAsThePlayerHasCome) {
    struct Case {
        int first, last;
        int built, open, lastOpen;
        float height;
    };
    // The number of open levels is that of the levels with stars plus one, up to 300. Stars on 2
    // to 5 alone therefore open 5 levels, not 6.
    const Case cases[] = {
        {1, 0, 40, 1, 1, 1062},
        {1, 25, 60, 26, 26, 3357},
        {2, 5, 40, 5, 5, 1392},
        {1, 300, 300, 300, 300, 14 * 1965 + 1848 + 1062},
    };
    for (const Case& c : cases) {
        openWithStars(c.first, c.last);
        EXPECT_THAT(nodesOf<LevelItem>(), SizeIs(c.built));
        EXPECT_THAT(openLevels(), SizeIs(c.open));
        EXPECT_EQ(openLevels().back(), c.lastOpen);
        EXPECT_EQ(nodeOf<ScrollView>()->content()->contentSize().height, c.height);
        EXPECT_THAT(placeOf(1), IsAt(285, 335));
    }
}

TEST_F(ActionMap, OnlyATapOnAnOpenLevelPlaysIt) {
    install(2, drawnLevel("0B"));
    openWithStars(1, 1);
    app.tap(placeOf(3));
    // A finger that moves by 15 scrolls the map instead of pressing the level.
    app.drag(placeOf(2), placeOf(2) - Vec2{0, 15});
    app.wait(2);
    EXPECT_EQ(screen(), kMap);

    app.tap(placeOf(2));
    app.finishFade();
    EXPECT_EQ(screen(), "ActionPuzzleScene_Pomzo");
    EXPECT_EQ(ManagerGame_Pomzo::mLevelActionPuzzle, 1);
}

TEST_F(ActionMap, ComesBackFromTheMenuToTheSamePlace) {
    openWithStars(1, 25);
    app.drag({420, 700}, {420, 300});
    // The map may go on rolling after the finger is lifted; its place is read once it rests.
    app.wait(5);
    const float place = scrolled();
    ASSERT_LT(place, -300);
    press("back_level_puzzle.png");

    app.restart();
    app.open("pomzo-menu");
    press("button_puzzle.png");
    EXPECT_EQ(scrolled(), place);
    // The stored place is used up by opening the map.
    EXPECT_EQ(settings().getFloat(kScrollKey), 0);
}

TEST_F(ActionMap, StaysWithinItselfWhateverWasStored) {
    struct Case {
        float scroll;
        int level;
        float shown;
    };
    // A stored scroll goes before the level and is clamped between -262 and 0, so 500 shows 0 and
    // not the -45 of level index 1. NAN and 0 give no place, and the level decides; its index is
    // clamped too.
    for (const Case& c : {Case{-1e9f, 0, -262}, {500, 1, 0}, {NAN, 1, -45}, {0, -7, 0}, {0, 1 << 30, -262}}) {
        settings().setFloat(kScrollKey, c.scroll);
        settings().setInt(kLevelKey, c.level);
        openWithStars(1, 0);
        EXPECT_EQ(scrolled(), c.shown);
    }
}

TEST_F(ActionMap, TwoWinsLeadBackToTheLevelAfterThemWithOneAdvertisement) {
    const auto win = [this] {
        waitForGun();
        shoot(kStraightUp);
        app.wait(3);
    };
    install(25, drawnLevel("0....B", 3));
    install(26, drawnLevel("1....B", 3));
    // Index 24 is level 25, which brings its button into view to be pressed.
    settings().setInt(kLevelKey, 24);
    openWithStars(1, 24);
    sentMessages();

    press("25");
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen"));
    win();
    press("NextLevel.png");
    win();
    // Reading the messages takes them away, so this covers both wins and the step between them.
    EXPECT_THAT(sentMessages(), IsEmpty());
    press("button_close_popup.png");

    EXPECT_EQ(screen(), kMap);
    EXPECT_EQ(storedStars(25), 3);
    EXPECT_EQ(storedStars(26), 3);
    EXPECT_EQ(openLevels().back(), 27);
    // 335 is also the height at which level 1 stands when the map starts there.
    EXPECT_THAT(placeOf(27), IsAt(288, 335));
    EXPECT_EQ(settings().getInt(kLevelKey), 0);
}

}  // namespace
}  // namespace tarvel::pomzo
