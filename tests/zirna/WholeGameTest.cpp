#include "ZirnaTest.h"
#include "shell/bridge/CallBackNativeAd.h"

namespace tarvel::zirna {
namespace {

class WholeGame : public ZirnaTest {
protected:
    bool isLost() const {
        return !game().hasMove() ||
               std::ranges::any_of(kAllCells, [&](Cell cell) { return game().board[cell] == Tile{Bomb{0}}; });
    }

    /// Plays in bursts of quick drops, so that animations overlap, and checks the screen between them.
    /// Returns the final score.
    int playToGameOver() {
        for (int drop = 1; !isLost() && !HasFailure(); ++drop) {
            playAnyMove();
            if (drop % 4 != 0 || isLost()) continue;
            app.wait(0.8f);
            expectScreenShowsGame();
            EXPECT_TRUE(showsText(std::to_string(game().score)));
        }
        app.wait(4.5f);
        EXPECT_TRUE(isGameOverShown());
        return game().score;
    }

    /// Plays and replays three games, and checks the best score and that nothing is left behind.
    void playThreeGames(const char* bestKey) {
        const std::string mode = screen();
        // The offers differ in their number of bricks, each of which has one child.
        const auto nodesBesideBricks = [&] {
            return Node::count() - 2 * std::ssize(nodesOf<ItemBrick_Zirna>());
        };
        CallBackNativeAd_Zirna::getInstance();  // A node too, which the first replay would make.
        app.frames(2);
        const auto nodesAtStart = nodesBesideBricks();
        int best = 0;
        for (int round = 0; round < 3; ++round) {
            best = std::max(best, playToGameOver());
            EXPECT_EQ(settings().getInt(bestKey), best);
            press("button_replay.png");
            app.frames(2);
            EXPECT_EQ(screen(), mode);
            EXPECT_EQ(texts(), (Strings{"0", std::to_string(best)}));
            EXPECT_EQ(nodesBesideBricks(), nodesAtStart);
        }
    }
};

TEST_F(WholeGame, ANewPlayerGoesFromTheHubThroughTheTutorialAndPlaysClassicGames) {
    press("button_game_Zirna.png");
    finishTutorial();
    ASSERT_EQ(screen(), "GameScene_Zirna");
    playThreeGames(kClassicBest);
}

TEST_F(WholeGame, SurvivalIsPlayedToItsEndAndTheHubThenOpensTheClassicMode) {
    Progress::finishTutorial();
    app.open("zirna-survival");
    playThreeGames(kSurvivalBest);

    playToGameOver();
    press("button_game_home.png");
    press("button_game_Zirna.png");
    ASSERT_EQ(screen(), "GameScene_Zirna");
    playToGameOver();
    press("button_replay.png");
    EXPECT_EQ(screen(), "GameScene_Zirna");
}

TEST_F(WholeGame, MissingSheetsLeaveTheGameInvisibleButPlayable) {
    replaceAsset("Zirna/MainGame.plist", "");
    replaceAsset("Zirna/AnimationBomber.plist", "");
    Game game{almostFullBottomRow(), singles()};
    game.board[{5, 5}] = Bomb{9};
    resume(game, Mode::Survival);
    for (int drop = 0; drop < 6; ++drop) playAnyMove();
    EXPECT_THAT(app.takeMissing(), testing::IsSupersetOf({"Square0.png", "bomb_0.png"}));
}

}  // namespace
}  // namespace tarvel::zirna
