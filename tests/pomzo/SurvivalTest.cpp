/*
 * Plays survival mode by the clock: the cluster hangs still for 5 seconds, then creeps down one
 * row in 8.5 seconds, again and again. The fixture's constructor opens the mode, so a test starts
 * on a new board. shootUntil plays without aiming and compares the sprites with the grid after
 * each shot.
 */
#include "PomzoTest.h"

namespace tarvel::pomzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 13.5 seconds at 60 frames a second: 5 of waiting and 8.5 for the first row.
constexpr int kFramesToFirstRow = 810;

class Survival : public PomzoTest {
protected:
    Survival() { app.open("pomzo-survival"); }

    void shootUntil(const std::function<bool()>& done) {
        for (int i = 0; !done(); ++i) {
            // 97 and 360 share no factor, so x takes 360 different values from 60 to 419 before it
            // repeats: 60, 157, 254, 351, 88 and so on.
            shoot({static_cast<float>(60 + i * 97 % 360), 400});
            expectShown(board()->grid());
            app.wait(0.5f);
        }
    }
};

TEST_F(Survival, TheClusterWaitsThenCreepsDownExceptDuringAPause) {
    EXPECT_THAT(sentMessages(), ElementsAre("hideAdBanner", kAd));
    app.wait(5);
    EXPECT_THAT(board()->position(), IsAt(0, 0));
    // Half of the 8.5 seconds brings half a row, 18.65; the 3 seconds under the popup must add
    // nothing.
    app.wait(4.25f);
    EXPECT_THAT(board()->position(), IsAt(0, -18.65));
    app.key();
    app.wait(3);
    EXPECT_THAT(board()->position(), IsAt(0, -18.65));
    press("button_close_popup.png");
    app.wait(4.3f);
    EXPECT_EQ(board()->grid().topFamily(), ARR_TWO);
    expectShown(board()->grid());
}

TEST_F(Survival, NothingJumpsOnScreenAtARowSwitch) {
    // The switch is 12 frames away: 7 pass before the tap, so the 6 measured ones run across it.
    app.frames(kFramesToFirstRow - 12);
    const auto balls = nodesOf<ItemTargetBall_Pomzo>();
    ItemTargetBall_Pomzo* resting = balls.back();
    ItemTargetBall_Pomzo* falling = PoolItemTarget_Pomzo::getInstance()->getObject();
    falling->setImageSpriteRender(0);
    falling->setPosition({100, 600});
    // Evenly spaced control points make the fall uniform: 60 units in a second, or 1 a frame,
    // which is the -1 in `speeds`.
    falling->HandleBallDieFollow({.control1 = {0, -20}, .control2 = {0, -40}, .end = {0, -60}, .seconds = 1});
    app.frames(7);
    app.tap(kStraightUp);

    const std::pair<Node*, float> speeds[] = {{resting, 0}, {falling, -1}, {shot(), 22}};
    for (int frame = 0; frame < 6; ++frame) {
        std::vector<float> before;
        for (const auto& [node, speed] : speeds)
            before.push_back(board()->toScreen(node->position()).y + speed);
        app.frames(1);
        for (std::size_t i = 0; i < before.size(); ++i) {
            // The creep is about 0.07 a frame and fits into the tolerance; a jump by a row does
            // not.
            EXPECT_NEAR(board()->toScreen(speeds[i].first->position()).y, before[i], 0.1) << i;
        }
    }
    EXPECT_EQ(board()->grid().topFamily(), ARR_TWO);
}

TEST_F(Survival, AGamePlayedToItsEndStoresTheScoreOnlyIfItIsTheBest) {
    shootUntil([] { return Manager::isFinishedGame; });
    const int score = scene()->getScoreGame();
    ASSERT_GT(score, 0);
    sentMessages();
    app.wait(1.2f);
    EXPECT_EQ(std::ranges::count(texts(), std::to_string(score)), 3);
    press("button_topscore_menu.png");
    EXPECT_THAT(sentMessages(), ElementsAre("submitHighScoreLeaderboard"));

    app.restart();
    app.open("pomzo-survival");
    // Without a shot the game ends when the sixth row is through, at 56 seconds; this stops 0.1
    // before it.
    app.wait(5 + 6 * 8.5f - 0.1f);
    EXPECT_THAT(popups(), IsEmpty());
    app.wait(1.3f);
    EXPECT_THAT(popups(), ElementsAre(TYPE_POPUP_GAME_OVER_ARCADE));
    EXPECT_THAT(texts(), testing::IsSupersetOf(Strings{std::to_string(score), "0", "0"}));
    EXPECT_EQ(settings().getInt("SaveHeightScorePomzo"), score);
}

TEST_F(Survival, LeavingFromThePausePopupStoresNoBest) {
    shootUntil([this] { return scene()->getScoreGame() > 0 || Manager::isFinishedGame; });
    press("button_pause_new.png");
    app.wait(0.6f);
    press("home.png");
    EXPECT_EQ(screen(), "MenuScene_Pomzo");
    EXPECT_EQ(Manager::bestSurvivalScore(), 0);
}

}  // namespace
}  // namespace tarvel::pomzo
