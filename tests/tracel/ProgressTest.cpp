/*
 * Checks what is remembered of a player's progress: which packs are open and how many stages of
 * each are solved. Some tests play their way there; others write the two save files first and look
 * at how the manager reads, completes or rebuilds their values. Files are stored before the screen
 * that uses them is opened, and app.restart() shows what outlives the running game.
 */
#include <climits>
#include <filesystem>
#include <fstream>

#include "TracelTest.h"

namespace tarvel::tracel {
namespace {

using testing::ElementsAre;

constexpr const char* kLockFile = "SaveInfoLevelPack.plist";
constexpr const char* kSolvedFile = "SaveInfoStageInLevel.plist";

class Progress : public TracelTest {
protected:
    // The number in a key counts from 0 while packs count from 1: storeSolved({50, 7}) puts pack
    // 2's 7 under ItemStageCurrentPlay_1.
    static void store(const char* file, const std::string& prefix, const ValueList& values) {
        ValueMap content;
        for (std::size_t i = 0; i < values.size(); ++i) content[prefix + std::to_string(i)] = values[i];
        saves().write(file, content);
    }
    static void storeLocks(const ValueList& values) { store(kLockFile, "ItemMainLevelPack_", values); }
    static void storeSolved(const ValueList& values) { store(kSolvedFile, "ItemStageCurrentPlay_", values); }
    static std::vector<int> locks() { return ManagerGame_Tracel::loadValueLevelPackLockAndUnlock(); }

    void scrollToEnd() {
        for (int swipe = 0; swipe < 2; ++swipe) app.drag({240, 60}, {240, 700});
        app.wait(2);
    }
};

TEST_F(Progress, ANewPlayerOpensOneStageAfterAnother) {
    putStage(1, 1);
    putStage(1, 2);
    press("button_game_Tracel.png");
    // Pack 2 is still locked, and so is stage 2 further down: pressing either must leave the
    // screen as it is.
    press("Level Pack 2");
    EXPECT_TRUE(showsText("0/50"));
    press("Level Pack 1");
    press("2");
    EXPECT_EQ(screen(), "LevelScene_Tracel");

    press("1");
    EXPECT_TRUE(showsText("25"));
    solve();

    app.restart();
    press("button_game_Tracel.png");
    press("1/50");
    EXPECT_EQ(spritesOf("star_finished_level.png").size(), 1u);
    EXPECT_EQ(spritesOf("star_not_finished_level.png").size(), 1u);
    press("2");
    EXPECT_TRUE(showsText("2/50"));
    EXPECT_THAT(sentMessages(), ElementsAre("showAdFullScreen", "showAdFullScreen"));
}

TEST_F(Progress, OnlyAFirstSolveCounts) {
    storeSolved({50, 7});
    // Seven stages are solved, so stage 8 counts the first time, but its repeat and stage 3 do
    // not: 7 + 1 = 8, and the high score is 50 + 8 = 58.
    for (const int stage : {8, 8, 3}) {
        play(triangle(), 2, stage);
        solve();
    }
    app.restart();
    EXPECT_THAT(solvedCounts(), ElementsAre(50, 8, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(settings().getInt("keyhighscorelevel"), 58);
    EXPECT_EQ(settings().getInt("keysavehighlevelpack"), 2);
}

TEST_F(Progress, ThePacksLastStageOpensTheNextPackIfThereIsOne) {
    storeLocks({1, 0});
    storeSolved({49});
    putStage(1, 50);
    app.open("tracel-packs");
    press("Level Pack 1");
    scrollToEnd();
    press("50");
    solve();
    app.wait(0.6f);
    app.finishFade();
    EXPECT_TRUE(showsText("50/50") && showsText("0/50"));

    // There is no pack 11, so the list must keep its ten entries.
    play(triangle(), 10, 50);
    solve();
    EXPECT_THAT(locks(), ElementsAre(1, 1, -1, -1, -1, -1, -1, -1, -1, -1));
}

TEST_F(Progress, ADamagedLockFileCostsNoPackThatWasEarned) {
    // A finished pack opens the one after it: the two 50s earn packs 2 and 3, while 49 leaves pack
    // 4 locked at -1.
    storeSolved({50, 50, 49});
    std::ofstream(saves().pathOf(kLockFile)) << "<plist><dict><key>ItemMain";
    EXPECT_THAT(locks(), ElementsAre(1, 1, 1, -1, -1, -1, -1, -1, -1, -1));
}

TEST_F(Progress, ASolveThatCouldNotBeSavedIsCountedOnceWhenItIs) {
    play(triangle());
    // No file can be written where its folder is a file.
    const std::filesystem::path folder = std::filesystem::path(saves().pathOf(kSolvedFile)).parent_path();
    const std::string aside = folder.string() + "-aside";
    std::filesystem::rename(folder, aside);
    std::ofstream{folder}.close();
    solve();
    std::filesystem::remove(folder);
    std::filesystem::rename(aside, folder);
    EXPECT_EQ(solvedCounts()[0], 0);

    // The same stage is solved again. Had the failed save left it marked as solved in memory, it
    // would not count now.
    play(triangle());
    solve();
    EXPECT_EQ(solvedCounts()[0], 1);
    EXPECT_EQ(settings().getInt("keyhighscorelevel"), 1);
}

TEST_F(Progress, ShortFilesAreCompletedAndLongOnesLeftAlone) {
    // Text that holds a number is read as one, the gaps are filled with 0, and the file itself
    // grows to ten entries.
    saves().write(kSolvedFile, {{"ItemStageCurrentPlay_0", "50"}, {"ItemStageCurrentPlay_4", 9}});
    EXPECT_THAT(solvedCounts(), ElementsAre(50, 0, 0, 0, 9, 0, 0, 0, 0, 0));
    EXPECT_EQ(saves().read(kSolvedFile).size(), 10u);

    storeLocks(ValueList(12, 1));
    EXPECT_EQ(locks(), std::vector(12, 1));
    EXPECT_EQ(saves().read(kLockFile).size(), 12u);
}

TEST_F(Progress, EveryPackCanBePlayedWhateverItsStoredCount) {
    storeLocks(ValueList(4, INT_MAX));
    storeSolved({INT_MIN, INT_MAX, "many", ValueList{3}, INT_MAX});
    for (const int pack : {1, 2, 3, 4}) {
        putStage(pack, 1);
        app.open("tracel-packs");
        press("Level Pack " + std::to_string(pack));
        press("1");
        ASSERT_EQ(screen(), "GameScene_Tracel");
        solve();
    }
    app.open("tracel-packs");
    // INT_MIN, the word and the list count as nothing solved, so one solve makes each 1/50. Pack
    // 2's INT_MAX is shown as 50, and the solve adds nothing.
    EXPECT_EQ(std::ranges::count(texts(), "1/50"), 3);
    EXPECT_TRUE(showsText("50/50"));
}

TEST_F(Progress, ADragIsNoTapAndBackRetracesTheWay) {
    app.open("tracel-packs");
    app.drag({240, 590}, {240, 600});
    app.wait(1);
    EXPECT_TRUE(showsText("Level Pack"));
    // Moving by 10 made a drag, moving by 4 is still a tap. showsText() compares whole texts, so
    // the list's title is not mistaken for a pack's.
    app.drag({240, 590}, {240, 594});
    EXPECT_FALSE(showsText("Level Pack"));

    app.drag({80, 610}, {80, 620});
    app.wait(1);
    EXPECT_EQ(screen(), "LevelScene_Tracel");

    press(kBack);
    scrollToEnd();
    EXPECT_TRUE(showsText("Coming soon..."));
    press(kBack);
    EXPECT_EQ(screen(), "MenuSceneTotal");
}

}  // namespace
}  // namespace tarvel::tracel
