/*
 * Plays action puzzles on their screen and checks sprites, sounds, popups and stored stars. A test
 * installs a drawn level, opens it and taps; the rules decide a shot's result at once, while
 * sprites, bonus and popups follow over the next frames. Much here therefore depends on when a
 * value is read. Some tests go past the touches and call the board or the item pool directly.
 */
#include "ActionAppTest.h"
#include "pomzo/action/rules/ActionGame.h"

namespace tarvel::pomzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

/// A bird straight above the gun.
constexpr auto kEasyWin = "0....B...W0";
/// Every kind, in a cluster that is deep enough to glide.
constexpr auto kDeepMixture =
    "01B20W01B20/0E1?2P1*2=0/1122oo0011C/X0B12W20B1/.0011P2200/.2?E1o1=2/..01B220/..o12X0/..2*0011/..1C22o/"
    "...0012/...2=1/....01/....2";

class ActionPlay : public ActionAppTest {
protected:
    /// The balls of the cluster as their sprites tell them, each of which must stand in its cell.
    std::string rowsOnScreen() const {
        std::vector<ActionLevel::Ball> balls;
        for (const auto* sprite : nodesOf<ItemActionPuzzle_Pomzo>()) {
            // Sprites on their way out are still nodes, but the rules have already dropped their
            // balls.
            if (sprite->getIsDie()) continue;
            const Cell cell = sprite->getIndexBallInArr();
            // The comparison is exact, so this may be called only while the cluster is at rest.
            EXPECT_EQ(sprite->position(), board().rules().grid().position(cell));
            EXPECT_TRUE(sprite->isShown() && sprite->opacity() == 255);
            Item item = Item::plain(sprite->getIndexBallSprite());
            item.kind = sprite->getTypeItemActionBall();
            balls.push_back({cell, item});
        }
        return formatActionRows(balls);
    }

    std::size_t itemsShown() const {
        return std::ranges::count_if(nodesOf<ItemActionPuzzle_Pomzo>(), &Node::isShown);
    }
};

TEST_F(ActionPlay, TheSceneAndTheGameValuePlayAlike) {
    std::set<ActionGame::Status> endings;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds get few shots and odd ones many, so that the eight games reach both a loss
        // and a win, as the last line of the test demands.
        const ActionLevel level = drawnLevel(kDeepMixture, seed % 2 == 0 ? 14 : 90);
        // `draws` starts like the shared generator that play() seeds, and must be used just as the
        // scene uses that one. The moves come from `player`, so choosing them takes nothing from
        // it.
        Random draws(seed), player(seed + 100);
        ActionGame game(level, draws);
        play(level, seed);
        while (game.status() == ActionGame::Status::playing) {
            ASSERT_EQ(rowsOnScreen(), formatActionRows(game.board().grid().balls()));
            ASSERT_EQ(scene().magazine(), game.magazine());
            if (player.below(4) == 0) {
                game.swap();
                app.tap(kSwapButton);
            }
            const Vec2 tap{static_cast<float>(20 + player.below(440)), 240};
            ASSERT_TRUE(game.shoot(tap, draws));
            shoot(tap);
        }
        const bool won = game.status() == ActionGame::Status::won;
        if (won) {
            // The value adds the bonus at the winning shot, while the scene's own count still
            // grows; finalScore() already tells the total.
            EXPECT_EQ(board().rules().finalScore().points(), game.board().score().points());
        }
        waitUntil([this] { return !popups().empty(); });
        EXPECT_THAT(popups(),
                    ElementsAre(won ? TYPE_POPUP_WIN_ACTION_PUZZLE : TYPE_POPUP_GAME_OVER_ACTION_PUZZLE));
        EXPECT_EQ(board().getScoreWithBallShooter(), game.board().score().points());
        EXPECT_EQ(scene().getStarLevelPlay(), game.board().score().stars());
        // The next draws are equal only if both games have taken the same number of them.
        EXPECT_EQ(sharedRandom().draw(), draws.draw());
        endings.insert(game.status());
        ManagerGame_Pomzo::countFinishedLevelPlay = 0;  // From the third win on, the popup takes a draw.
    }
    EXPECT_THAT(endings, SizeIs(2));
}

TEST_F(ActionPlay, AWinFliesTheBonusAndShowsItsStars) {
    play(drawnLevel(kEasyWin, 7));
    EXPECT_THAT(texts(), IsSupersetOf({"0/1", "Level", "1", "7"}));
    shoot(kStraightUp);
    EXPECT_THAT(texts(), IsSupersetOf({"1/1", "6"}));

    app.wait(0.25f);
    // The unused shots are counted down while their bonus flies: 6 at the win, 3 here, and 0 after
    // another 0.4 seconds.
    EXPECT_TRUE(showsText("3"));
    app.key(Key::Back);
    EXPECT_THAT(popups(), IsEmpty());

    app.wait(0.4f);
    EXPECT_TRUE(showsText("0"));
    // 1010 in all: the bird, the 6 shots left of 7, and the 3 other balls that fall at the end.
    EXPECT_EQ(board().getScoreWithBallShooter(), 20 + 6 * 150 + 3 * 30);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Pomzo/sounds_pomzo/winGame.wav"));
    app.wait(3);
    EXPECT_THAT(spritesOf("star_win.png"), SizeIs(3));
    EXPECT_EQ(itemsShown(), 0u);

    app.restart();
    EXPECT_EQ(storedStars(1), 3);
}

TEST_F(ActionPlay, AWinKeepsAllItsStarsWhenTheAppEndsDuringTheBonus) {
    play(drawnLevel(kEasyWin, 30));
    shoot(kStraightUp);
    app.frames(1);
    // The screen still shows no star, yet the stars must already be stored, since nothing after
    // this frame gets a chance to do it.
    ASSERT_EQ(scene().getStarLevelPlay(), 0);
    app.restart();
    EXPECT_EQ(storedStars(1), 3);
}

TEST_F(ActionPlay, TheClustersFallCountsForTheStarsAndFewerStarsAreNotStored) {
    // With no shot left over, the bird alone would earn no star.
    play(drawnLevel(kEasyWin, 1));
    shoot(kStraightUp);
    app.wait(0.5f);
    // 20 for the bird and 3 * 30 for the falling balls make 110 points, enough for two stars.
    EXPECT_EQ(storedStars(1), 2);

    // Puts three stars on the level at index 0, so that the next win with two would lower them if
    // it were stored.
    ManagerGame_Pomzo::saveCountStarActionPuzzleWithLevel({}, 0, 3);
    play(drawnLevel(kEasyWin, 1));
    shoot(kStraightUp);
    app.wait(0.5f);
    EXPECT_EQ(scene().getCountStarPuzzleGame(), 2);
    EXPECT_EQ(storedStars(1), 3);
}

TEST_F(ActionPlay, TheLastShotLosesAndAReplayStartsAfresh) {
    // Column 5, straight above the gun, holds wood: the shot sticks there, pops nothing and was
    // the only one.
    play(drawnLevel("0B...W", 1));
    shoot(kStraightUp);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Pomzo/sounds_pomzo/stick.wav", "Pomzo/sounds_pomzo/lose.wav"));
    EXPECT_THAT(popups(), ElementsAre(TYPE_POPUP_GAME_OVER_ACTION_PUZZLE));
    EXPECT_EQ(storedStars(1), 0);

    app.wait(1.2f);
    press("Replay.png");
    waitForGun();
    EXPECT_EQ(rowsOnScreen(), "0B...W");
    EXPECT_EQ(scene().getCountShootBall(), 1);
}

TEST_F(ActionPlay, ALevelThatEndsUnderThePausePopupRunsItsWholeEnding) {
    for (const auto& [rows, ending] : {std::pair{kEasyWin, TYPE_POPUP_WIN_ACTION_PUZZLE},
                                       {"0B...W", TYPE_POPUP_GAME_OVER_ACTION_PUZZLE}}) {
        play(drawnLevel(rows, 1));
        // A bare tap instead of shoot(), which would wait for the landing: the pause popup has to
        // open while the shot is in flight.
        app.tap(kStraightUp);
        app.key(Key::Back);
        EXPECT_THAT(popups(), ElementsAre(TYPE_POPUP_PAUSE));
        app.wait(1.5f);
        EXPECT_THAT(popups(), ElementsAre(ending));
    }
    EXPECT_EQ(storedStars(1), 2);
}

TEST_F(ActionPlay, ADeepClusterGlidesInBeforeTheGunWorks) {
    // Opened by hand because play() returns only when the gun is free, which is after the glide
    // that is watched here.
    install(1, drawnLevel(chainOf(14) + ".....B"));
    app.open("pomzo-action", {1});
    // Sprites are made family by family. The even rows 0 to 14 come first with one ball each, so
    // the bird in row 14 is the eighth.
    const auto birdHeight = [this] { return nodesOf<ItemActionPuzzle_Pomzo>().at(7)->position().y; };
    app.wait(0.9f);
    EXPECT_EQ(birdHeight(), 685 - 14 * 37);

    app.wait(0.45f);
    // The way from 167 up to 315 is 148, four rows; halfway through the glide two rows are still
    // to go.
    EXPECT_NEAR(birdHeight(), 315 - 2 * 37, 4);
    // Neither the tap nor the key may have an effect during the glide: no popup opens, and all 10
    // shots are still there at the end.
    app.tap(kStraightUp);
    app.key(Key::Back);
    app.wait(0.45f);
    EXPECT_EQ(birdHeight(), 315);
    EXPECT_TRUE(ManagerGame_Pomzo::isFinishedGame);
    EXPECT_THAT(popups(), IsEmpty());

    app.wait(0.1f);
    EXPECT_FALSE(ManagerGame_Pomzo::isFinishedGame);
    EXPECT_EQ(scene().getCountShootBall(), 10);
}

TEST_F(ActionPlay, AShotMeetsAGlidingClusterWhereItIsSeen) {
    // A long chain hangs from the destroy-row. When it goes, the cluster has far to come down.
    std::string rows = "0B...W/";
    for (int line = 1; line < 29; ++line) rows += line == 13 ? "=....W/" : line < 13 ? "W....W/" : "W/";
    play(drawnLevel(rows));
    ActionBoard& rules = board().rules();
    const Ref<BaseBall_Pomzo> shot = BaseBall_Pomzo::createEntity();
    const auto hit = [&](Vec2 point) {
        shot->setPosition(point);
        return board().checkCollissionWithBallBullet(point, shot);
    };
    // The shot lands beside the destroy-row and clears row 13, and the rows below fall. The lowest
    // row is now 12 instead of 28, so the shift goes from 666 to 74 and the cluster has 592 to
    // travel.
    ASSERT_TRUE(hit(rules.grid().position(cellAt(13, 0)) + Vec2{30, -5}));
    app.frames(20);
    ASSERT_TRUE(board().isGliding());

    const Vec2 below{0, -30};
    const auto sprites = nodesOf<ItemActionPuzzle_Pomzo>();
    const Node* wood = *std::ranges::find(sprites, cellAt(12, 5), &ClusterBall::getIndexBallInArr);
    // The grid already holds the final places while the sprites are still above them. Contact has
    // to follow the sprites, or a shot would stop at a ball that is not seen there.
    EXPECT_FALSE(hit(rules.grid().position(cellAt(12, 5)) + below));
    EXPECT_TRUE(hit(wood->position() + below));
    waitUntil([this] { return !board().isGliding(); });
    EXPECT_TRUE(rowsOnScreen().ends_with("W....W/....0"));
}

TEST_F(ActionPlay, AnEaterGrowsBoldAndFallsAtItsThirdMeal) {
    play(drawnLevel("0B...E"));
    // The eater takes the shot and stays where it is, so the same tap meets it again. Its bold
    // picture comes a moment after the meal, not with it.
    for (int meal = 1; meal <= 2; ++meal) {
        shoot(kStraightUp);
        EXPECT_TRUE(showsFrame("ball_eater.png"));
        app.wait(0.35f);
        EXPECT_TRUE(showsFrame("ball_eater_bold.png"));
    }
    shoot(kStraightUp);
    EXPECT_TRUE(showsFrame("ball_eater_shooter.png"));
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    app.wait(1.6f);
    // The 0 and the bird remain; the eater and the last shot are gone.
    EXPECT_EQ(itemsShown(), 2u);
}

TEST_F(ActionPlay, EachKindLeavesInItsOwnWayAndComesBackPlain) {
    play(drawnLevel("BoWEX=C?*P0"));
    // The last frame that each shows when it is destroyed, and when it falls.
    const std::pair<const char*, const char*> lastFrames[] = {
        {"red_anim_16.png", "red_anim_16.png"},
        {"chick_anim_15.png", "chick_anim_15.png"},
        {"blank_16.png", "blank_16.png"},
        {"ball_wood.png", "ball_wood.png"},
        {"ball_eater_shooter.png", "ball_eater.png"},
        {"Bomber_Anim_38.png", "ball_bomber.png"},
        {"DestroyRow_Anime_14.png", "DestroyRow_Anime_14.png"},
        {"ball_createSameBall.png", "ball_createSameBall.png"},
        {"ball_eater_same_ball.png", "ball_eater_same_ball.png"},
        {"star_anim_28.png", "star_anim_28.png"},
        {"ball_same_ball_shooter.png", "ball_same_ball_shooter.png"},
    };
    const FallCurve curve{{0, 10}, {20, 295}, {40, -800}, 0.67f};
    auto* pool = PoolItemActionPuzzle_Pomzo::getInstance();
    for (int i = 0; i < 24; ++i) pool->getObject();  // Leaves one item, which goes round and round.

    for (int kind = 0; kind < kItemKindCount; ++kind) {
        for (const bool falls : {false, true}) {
            ItemActionPuzzle_Pomzo* item = pool->getObject();
            // The same item comes back from the pool after the death before, so whatever that
            // changed in scale, depth or opacity must have been reset.
            EXPECT_TRUE(item->scaleX() == 0.519375f && item->scaleY() == 0.519375f && item->globalZ() == 3 &&
                        item->opacity() == 255);
            item->setPosition({240, 500});
            item->setImageSpriteRender(0);
            item->setTypeItemBall(static_cast<ccTypeItemBall>(kind));
            app.wait(0.25f);
            // The two ways of leaving end on different pictures for the eater and the bomb alone.
            falls ? item->HandleBallDieFollow(curve) : item->HandleBallDie(curve);
            waitUntil([item] { return !item->isVisible(); });
            EXPECT_EQ(item->frameName(), falls ? lastFrames[kind].second : lastFrames[kind].first);
        }
    }
}

TEST_F(ActionPlay, TheUnusedLosingLineEndsTheLevelOnlyOnceABallReachesBelowIt) {
    play(drawnLevel(kEasyWin));
    // A ball of radius 16.5 centred here has its lower edge 30 above the line at 237.4. The
    // descent carries it further than that, so the same point then counts as below the line.
    const Vec2 centre{240, 237.4f + 16.5f + 30};
    EXPECT_FALSE(board().checkGameOverWithPos(centre));

    board().descend();
    app.wait(0.7f);
    // The descent alone ends nothing; the popup is opened by the check that finds a ball too low.
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_TRUE(board().checkGameOverWithPos(centre));
    EXPECT_THAT(popups(), ElementsAre(TYPE_POPUP_GAME_OVER_ACTION_PUZZLE));
}

TEST_F(ActionPlay, ABrokenLevelFileLeadsBackToTheMap) {
    ValueMap withoutRows = writeActionLevel(drawnLevel(kEasyWin));
    withoutRows.erase("type_row_2");
    for (const bool missing : {false, true}) {
        missing ? replaceAsset(actionLevelPath(1), "") : replaceAsset(actionLevelPath(1), withoutRows);
        app.open("pomzo-map");
        testing::internal::CaptureStderr();
        press("item_puzzle_enable.png");
        const std::string complaint = testing::internal::GetCapturedStderr();
        // One complaint a round, in a single line. The capture is closed before the next round
        // opens another, as GoogleTest allows just one at a time.
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
        EXPECT_EQ(screen(), "LevelSceneActionPuzzle_Pomzo");
        app.takeMissing();
    }
}

}  // namespace
}  // namespace tarvel::pomzo
