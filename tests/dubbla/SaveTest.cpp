/*
 * Checks how games and best scores survive restarts, damaged saves and leaving the game. Tests
 * play or plant a position, then restart the app, reopen the size or go home, and compare what is
 * shown with what is stored. Each size has its own save and its own best, so a change to one must
 * not reach another.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "DubblaTest.h"
#include "dubbla/BoardSize.h"

namespace tarvel::dubbla {
namespace {

using SaveTest = DubblaTest;

TEST_F(SaveTest, EachSizeResumesItsOwnGameAfterAKill) {
    std::map<int, std::pair<Board, std::string>> left;
    for (const BoardSize& size : kBoardSizes) {
        app.open("dubbla", {size.side});
        for (int turn = 0; turn < 8; ++turn) swipe(kDirections[turn % 4]);
        left.emplace(size.side, std::pair(shownBoard(size.side), shownScore()));
    }
    // The restart comes after the last size was played, so each board below must come from its own
    // save.
    app.restart();
    for (const auto& [side, game] : left) {
        app.open("dubbla", {side});
        press("button_undo.png");  // there is none to take back after loading
        EXPECT_EQ(std::pair(shownBoard(side), shownScore()), game);
    }
}

TEST_F(SaveTest, AMissingOrUnsoundSaveStartsANewGameAndHarmsNothingElse) {
    const GameState other{boardOf({{64, 0, 0}}), 300};
    play(other);
    settings().setInt("HIGH_SCORE_TYPE_4", 500);
    const std::string file = saves().pathOf("4_data_dubbla.plist");
    const std::function<void()> mishaps[] = {
        [&] { std::filesystem::remove(file); },
        [&] { std::ofstream(file) << "<plist><dict><key>"; },
        [] {
            saves().write("4_data_dubbla.plist", {{"KEY_ITEM_CARD_DUBBLA0", 99}});
        },
    };
    for (const auto& mishap : mishaps) {
        play({boardOf({{32, 0, 0, 0}}), 100});
        // play has just written a sound save, so the damage must follow it. The 99 of the last
        // mishap is far above the largest exponent, 30.
        mishap();
        app.open("dubbla", {4});
        EXPECT_EQ(shownBoard(4).cellsHolding(kNewTile).size(), 2U);
        EXPECT_EQ(savedGame(4), GameState{shownBoard(4)});
        EXPECT_EQ(shownScore("BEST"), "500");
    }
    EXPECT_EQ(savedGame(3), other);
}

TEST_F(SaveTest, TheShownBestFollowsTheScoreButGoingHomeStoresNone) {
    settings().setInt("HIGH_SCORE_TYPE_3", 100);
    play({boardOf({{8, 8, 0}}), 90});
    EXPECT_EQ(shownScore("BEST"), "100");
    swipe(Direction::Left);
    EXPECT_EQ(shownScore("BEST"), "106");

    press("button_home_game.png");
    EXPECT_EQ(screen(), "SceneTypeBoardGame_Dubbla");
    EXPECT_EQ(storedBest(3), 100);
    EXPECT_EQ(savedGame(3)->scoreGame, 106);
}

TEST_F(SaveTest, GameOverKeepsTheHigherBestAndClosesTheGameForGood) {
    for (const auto& [score, best] : {std::pair{200, 204}, {50, 204}}) {
        // The swipe merges 2 + 2 for 4 points and leaves one gap, which the new tile fills without
        // a match. 200 becomes the best 204; 50 ends at 54 and must not lower it.
        play({boardOf({{2, 2, 8}, {8, 16, 32}, {64, 128, 256}}), score});
        swipe(Direction::Left);
        ASSERT_TRUE(showsFrame("text_game_over_play.png"));

        app.restart();
        app.open("dubbla", {3});
        EXPECT_EQ(storedBest(3), best);
        EXPECT_EQ(shownScore(), "0");
    }
}

}  // namespace
}  // namespace tarvel::dubbla
