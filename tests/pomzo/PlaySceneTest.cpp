/*
 * Tests the play scene of the classic mode at the level of frames and positions. Most tests lay
 * out a tiny board from text, touch the screen, then compare the ball in flight, the board's
 * sprites, the sounds and the shot counter with exact values. Several stop the action midway, with
 * a second touch, a key press or a short wait, since the order of events is what they are about.
 */
#include "PomzoTest.h"
#include "pomzo/play/ControlPlayer_Pomzo.h"
#include "rules/Boards.h"

namespace tarvel::pomzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Playing : public PomzoTest {
protected:
    /// Where the balls on the gun and beside it show.
    std::vector<Vec2> gunBalls() const {
        std::vector<Vec2> places;
        for (const drive::NodeView& view : app.tree()) {
            if (view.className == "BaseBall_Pomzo") places.push_back(view.position);
        }
        return places;
    }

    ItemTargetBall_Pomzo* spriteAt(Cell cell) const {
        for (auto* ball : nodesOf<ItemTargetBall_Pomzo>()) {
            // Sprites are reused, so a dying one may still carry the cell it stood in and has to
            // be passed over.
            if (!ball->getIsDie() && ball->getIndexBallInArr() == cell) return ball;
        }
        return nullptr;
    }
};

TEST_F(Playing, AShotLeavesOnReleaseAtTheLastAimTheWayTheBarrelPoints) {
    const struct {
        Vec2 from, to;
        std::optional<float> aim;
    } touches[] = {{{240, 90}, {240, 400}, std::nullopt},
                   {{470, 170}, {240, 400}, std::nullopt},
                   {{240, 400}, {140, 200}, -45},
                   {{240, 400}, {470, 170}, 62},
                   {{340, 200}, {100, 20}, 45}};
    for (const auto& [from, to, aim] : touches) {
        openBoard("1");
        app.down(from);
        app.move(to);
        app.frames(2);
        EXPECT_FALSE(scene()->isShotFlying());
        const float barrel = nodeOf<ControlPlayer_Pomzo>()->rotation();
        app.up(to);
        ASSERT_EQ(scene()->isShotFlying(), aim.has_value());
        EXPECT_FLOAT_EQ(barrel, aim.value_or(0));
        if (!aim) continue;
        const Vec2 start = shot()->position();
        const Vec2 along{std::sin(*aim * kRadiansPerDegree), std::cos(*aim * kRadiansPerDegree)};
        // The shot's position is relative to the board, so the board's own is added. It starts 95
        // from the pivot along the barrel: at -45 degrees that is about (172.8, 167.2).
        EXPECT_THAT(start + board()->position(), IsAt(240 + along.x * 95, 100 + along.y * 95));
        app.frames(1);
        // A shot covers 22 units a frame, split by the sine and cosine of the aim.
        EXPECT_THAT(shot()->position() - start, IsAt(along.x * 22, along.y * 22));
    }
}

TEST_F(Playing, OneTouchAimsAtATimeAndACancelledAimShootsNothing) {
    openBoard("1");
    app.down(kStraightUp, 0);
    app.down({100, 400}, 1);
    // The loaded ball sits at the tip of the barrel, 100 + 95 up. The second finger has not turned
    // it.
    EXPECT_THAT(gunBalls(), ElementsAre(IsAt(240, 195), IsAt(80, 133)));
    app.cancel(0);
    // The second finger never took over the aim, so lifting it fires nothing.
    app.up({100, 400}, 1);
    EXPECT_FALSE(scene()->isShotFlying());
    EXPECT_THAT(gunBalls(), ElementsAre(IsAt(240.5, 128.5), IsAt(80, 133)));

    app.down(kStraightUp, 0);
    app.down({100, 400}, 1);
    app.up(kStraightUp, 0);
    app.frames(3);
    app.up({100, 400}, 1);
    app.tap({100, 400});
    // Five frames of flight in all, three from the wait and the rest from the touches after it.
    // Neither touch bent the path or fired again.
    EXPECT_THAT(shot()->position(), IsAt(240, 195 + 5 * 22));
}

TEST_F(Playing, TheSwapExchangesTheColoursButNotDuringAFlight) {
    app.open("pomzo-classic", {1});
    while (scene()->magazine().loaded == scene()->magazine().next) shoot({100, 400});
    const Magazine before = scene()->magazine();
    app.tap(kSwapButton);
    EXPECT_EQ(scene()->magazine(), (Magazine{.next = before.loaded, .loaded = before.next}));
    app.tap(kStraightUp);
    app.tap(kSwapButton);
    // The flying ball keeps the colour that the first swap loaded, and the second tap cannot
    // recolour it.
    EXPECT_EQ(shot()->getIndexBallSprite(), before.next);
}

TEST_F(Playing, ShotsAreCountedUnlessLostAtTheCeilingAndTheFifthBringsADescent) {
    openBoard("1234..2341");
    // The gap in the middle of the row lets a ball fired straight up reach the ceiling and stick
    // there.
    shoot(kStraightUp);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Pomzo/sounds_pomzo/stick.wav"));
    EXPECT_EQ(board()->grid().colourAt(cellAt(0, 5)), 0);
    EXPECT_TRUE(showsFrame("fixed_1.png"));

    // Puts the shot at the ceiling by hand where the row is already full. It is lost: there is no
    // sound, and the counter still shows the 4 left by the first shot.
    shot()->setPosition({46.5f, 690});
    board()->InitBallWithBoundTop(shot());
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    EXPECT_TRUE(showsText("4"));

    for (const float x : {100.f, 380.f, 160.f, 320.f}) shoot({x, 700});
    // The first shot and these four make five, so the count starts again at 5 and the board begins
    // to sink.
    EXPECT_TRUE(showsText("5"));
    app.wait(0.3f);
    app.key();
    app.wait(1);
    // The pause catches the board about halfway down its step of 37.3. It must hold there through
    // the full second and finish only after the popup is closed.
    EXPECT_NEAR(board()->position().y, -37.3 / 2, 2);
    press("button_close_popup.png");
    app.wait(0.4f);
    EXPECT_THAT(board()->position(), IsAt(0, -37.3));
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(Playing, PoppedAndFallenBallsBreakAndAreReusedInTheOrderOfTheirReturn) {
    openBoard("1..00\n...2");
    ItemTargetBall_Pomzo* popped = spriteAt(cellAt(0, 3));
    ItemTargetBall_Pomzo* fallen = spriteAt(cellAt(1, 3));
    PoolItemTarget_Pomzo* pool = PoolItemTarget_Pomzo::getInstance();
    // Empties the pool of its spare balls, so that the ones taken later are those returned in this
    // test.
    for (int i = 0; i < 50; ++i) pool->getObject();

    shoot({250, 700});
    EXPECT_THAT(app.takeSounds(), ElementsAre("Pomzo/sounds_pomzo/destroyBall.wav"));
    app.wait(0.1f);
    EXPECT_NEAR(popped->scale(), 0.61875, 0.001);
    app.wait(0.5f);
    EXPECT_EQ(popped->frameName(), "red_anim_16.png");
    // Popped balls break at once, while a ball that lost its support falls first and breaks at the
    // bottom.
    EXPECT_EQ(fallen->frameName(), "ball_2.png");
    app.wait(0.45f);
    EXPECT_FALSE(popped->isVisible());
    EXPECT_THAT(std::string(fallen->frameName()), testing::StartsWith("yellow_anim_"));
    EXPECT_NEAR(fallen->position().y, 145, 25);
    app.wait(0.5f);

    // The popped ball is back in the pool already. Returning it twice must not hand it out twice.
    pool->poolObject(popped);
    std::vector<ItemTargetBall_Pomzo*> reused;
    for (int i = 0; i < 5; ++i) reused.push_back(pool->getObject());
    EXPECT_EQ(std::ranges::count(reused, popped), 1);
    // The shot and the two balls it matched return first, so the fallen one is the fourth. The
    // fifth is a new ball, which must be attached to the board like the rest.
    EXPECT_EQ(reused[3], fallen);
    EXPECT_EQ(reused[4]->parent(), board());
}

TEST_F(Playing, ADelayedColourCountsAtOnceAndShowsLater) {
    openBoard("1");
    BaseBall_Pomzo* ball = spriteAt(cellAt(0, 0));
    ball->setImageSpriteRender(5, true);
    app.wait(0.15f);
    // The rules read this colour, so it changes at once. Only the picture waits, between 0.15 and
    // 0.2 seconds.
    EXPECT_EQ(ball->getIndexBallSprite(), 5);
    EXPECT_EQ(ball->frameName(), "ball_1.png");
    app.wait(0.05f);
    EXPECT_EQ(ball->frameName(), "ball_5.png");
}

TEST_F(Playing, AWinUnderThePausePopupReplacesItAndIsSaved) {
    openBoard("...00");
    app.tap({250, 700});
    app.key();
    // A second key press neither stacks another popup nor closes the first.
    app.key();
    EXPECT_THAT(popups(), ElementsAre(TYPE_POPUP_PAUSE));
    app.wait(1.5f);
    app.key();
    // The win has taken the place of the pause popup, and the key press does not bring the pause
    // back.
    EXPECT_THAT(popups(), ElementsAre(TYPE_POPUP_WIN_CLASSIC));
    app.restart();
    EXPECT_EQ(Manager::loadCountStarWithLevel(0), 3);
    EXPECT_EQ(Manager::currentLevelPlay(), 1);
}

TEST_F(Playing, ABallThatSticksBelowTheLastRowLosesWithoutBeingCounted) {
    openBoard("1");
    board()->InitInitialBallTarget(5, 4, ARR_TWO, 1);
    board()->InitInitialBallTarget(6, 4, ARR_ONE, 1);  // Outside the tables.
    // The second call must add neither a ball to the grid nor a sprite, so the two still have to
    // match.
    expectShown(board()->grid());
    shoot(kStraightUp);
    EXPECT_THAT(popups(), ElementsAre(TYPE_POPUP_GAME_OVER_CLASSIC));
    EXPECT_THAT(app.takeSounds(), ElementsAre("Pomzo/sounds_pomzo/lose.wav"));
    // The losing shot is not taken off the count, which still reads the full five.
    EXPECT_TRUE(showsText("5"));
}

}  // namespace
}  // namespace tarvel::pomzo
