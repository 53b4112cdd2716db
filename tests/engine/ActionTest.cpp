/*
 * Checks actions and timers frame by frame, at 60 frames a second. Actions run on nodes of a scene
 * and are observed through the node's state or through letters that callbacks add to events.
 * Timers does the same with a Clock and closes each frame with a dot, so the string shows what
 * happened and in which frame.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Sprite.h"

namespace tarvel {
namespace {

class Actions : public EngineTest {
protected:
    Node* node = scene->addChild(Node::create());
};

TEST_F(Actions, MovesFollowTheirPathsAndEndExactly) {
    // Each action leads from {10, 20} to {110, 20} in one second, and halfWay is the place after
    // 30 frames. sineIn has then covered 1 - cos 45 degrees = 0.2929 of the 100 points, hence
    // 39.289; the bezier curves reach y = 20 + 80 * 6 / 8 = 80.
    const struct {
        const char* name;
        Ref<Action> action;
        Vec2 halfWay;
    } cases[] = {
        {"moveTo", moveTo(1, {110, 20}), {60, 20}},
        {"moveBy", moveBy(1, {100, 0}), {60, 20}},
        {"jumpTo", jumpTo(1, {110, 20}, 35), {60, 55}},
        {"bezierBy", bezierBy(1, {0, 80}, {100, 80}, {100, 0}), {60, 80}},
        {"bezierTo", bezierTo(1, {10, 100}, {110, 100}, {110, 20}), {60, 80}},
        {"sineIn", sineIn(moveBy(1, {100, 0})), {39.289f, 20}},
        {"sineOut", sineOut(moveBy(1, {100, 0})), {80.711f, 20}},
        {"elasticOut", elasticOut(moveBy(1, {100, 0}), 1), {113.125f, 20}},
        {"bounceOut", bounceOut(moveBy(1, {100, 0})), {86.5625f, 20}},
        {"eased sequence", sineInOut(sequence(moveTo(0.5f, {0, 0}), moveTo(0.5f, {110, 20}))), {0, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        node->setPosition({10, 20});
        node->run(each.action);
        frames(30);
        EXPECT_THAT(node->position(), IsAt(each.halfWay.x, each.halfWay.y));
        frames(29);
        EXPECT_TRUE(node->hasRunningActions());
        frames(1);
        EXPECT_EQ(node->position(), (Vec2{110, 20}));
        EXPECT_FALSE(node->hasRunningActions());
    }
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    node->run(rotateTo(1, 30));
    frames(30);
    // The shorter way from 350 is 40 degrees forward: half way is 370, and the end is set to 30,
    // not 390.
    EXPECT_FLOAT_EQ(node->rotation(), 370);
    frames(30);
    EXPECT_EQ(node->rotation(), 30);
}

TEST_F(Actions, RelativeMovesAddUp) {
    node->run(moveBy(0.5f, {30, 0}));
    node->run(moveBy(1, {0, 60}));
    frames(10);
    // This shift from outside must survive, so a relative move has to add its share of each frame
    // instead of writing positions counted from its start: 30 + 100 = 130.
    node->setX(node->position().x + 100);
    frames(50);
    EXPECT_THAT(node->position(), IsAt(130, 60));
}

TEST_F(Actions, ASequenceKeepsTimeAndRunsInstantStepsInOneFrame) {
    node->run(sequence(scaleTo(0, 2), call(note("a")), delay(0.1f), hide(), call(note("b")),
                       sequence(fadeTo(0.1f, 0), call(note("c"))), show(), call(note("d"))));
    for (int frame = 0; frame < 13; ++frame) {
        frames(1);
        events += node->isVisible() ? '.' : '_';
    }
    // The delay ends in frame 6, where hide and b follow at once; the fade then takes frames 7 to
    // 12, and c, show and d share frame 12.
    EXPECT_EQ(events, "a.....b______cd..");
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, RepeatingLosesNoTimeAndSurvivesZeroDuration) {
    int rounds = 0;
    int instants = 0;
    node->run(repeatForever(sequence(delay(0.025f), call([&] { ++rounds; }))));
    node->run(repeatForever(call([&] { ++instants; })));
    frames(60);
    // A round lasts 1.5 frames, so 60 frames hold 40 rounds if the overshoot is carried on;
    // dropping it would give 30. The action without duration runs once a frame instead of looping
    // for ever.
    EXPECT_EQ(rounds, 40);
    EXPECT_EQ(instants, 60);
}

TEST_F(Actions, OneActionRunsAgainAndOnSeveralNodes) {
    const Ref<Action> step = sequence(moveBy(0.1f, {10, 0}), call(note("x")));
    Node* other = scene->addChild(Node::create());
    node->run(sequence(step.get(), step.get()));
    frames(3);
    // step starts here while node is still half way through it, so progress must belong to the run
    // and not to the shared action.
    other->run(step);
    frames(20);
    EXPECT_THAT(node->position(), IsAt(20, 0));
    EXPECT_THAT(other->position(), IsAt(10, 0));
    EXPECT_EQ(events, "xxx");
}

TEST_F(Actions, ACallbackMayStopItsActionOrRemoveItsNode) {
    node->run(repeatForever(sequence(call([&] {
                                         node->stopAllActions();
                                         node->run(call(note("again")));
                                     }),
                                     call(note("never")))));
    frames(3);
    EXPECT_EQ(takeEvents(), "again");

    const int nodes = Node::count();
    // The callback frees the node while its sequence runs, so the member node must not be used
    // after this.
    node->run(sequence(call([&] { node->removeFromParent(); }), call(note("never"))));
    node->run(call(note("never")));
    frames(2);
    EXPECT_EQ(events, "");
    EXPECT_EQ(Node::count(), nodes - 1);
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTimeAndKeepsTheLast) {
    pictures().addSheet(kTestSheet);
    Sprite* sprite = scene->addChild(make<Sprite>());
    sprite->run(animate({"button_quit_total.png", kTestFrame, "button_sound_on_total.png"}, 0.05f));
    for (int frame = 0; frame < 10; ++frame) {
        frames(1);
        // Index 7 follows the prefix "button_" and gives q, r or s. 0.05 s is 3 frames, so r
        // appears in frame 3 and s in frame 6.
        events += sprite->frameName().at(7);
    }
    EXPECT_EQ(events, "qqrrrsssss");
}

class Clock : public Node {
public:
    explicit Clock(std::string& events) : events_(events) {}

    void tick() { events_ += 't'; }
    void tock(float waited) { events_ += std::to_string(std::lround(waited * 60)); }
    void again() {
        tick();
        scheduleOnce(&Clock::again, 0);
    }
    void update(float /*seconds*/) override { events_ += 'u'; }

private:
    std::string& events_;
};

class Timers : public EngineTest {
protected:
    std::string trace(int count) {
        for (int frame = 0; frame < count; ++frame) {
            frames(1);
            events += '.';
        }
        return takeEvents();
    }

    Clock* clock = scene->addChild(make<Clock>(events));
};

TEST_F(Timers, SchedulingAgainReplacesThePendingCall) {
    clock->scheduleOnce(&Clock::tick, 0.05f);
    clock->scheduleOnce(&Clock::tock, 0.1f);
    EXPECT_EQ(trace(2), "..");
    clock->scheduleOnce(&Clock::tick, 0.05f);
    // The second tick counts afresh from frame 2 and fires in frame 5; the first would have fired
    // in frame 3. tock keeps its own time and reports 6 frames.
    EXPECT_EQ(trace(6), "..t.6...");
    EXPECT_FALSE(clock->isScheduled(&Clock::tick));
}

TEST_F(Timers, NoDelayMeansTheNextFrame) {
    clock->scheduleOnce(&Clock::again, -1);
    EXPECT_EQ(trace(3), "t.t.t.");
}

TEST_F(Timers, ARepeatingTimerHasACountAndAFirstDelay) {
    clock->schedule(&Clock::tock, 0.05f, 3, 1.0f / 60);
    // The first delay is one frame and the interval three, and the count of 3 includes the first
    // call.
    EXPECT_EQ(trace(11), "1...3...3.....");
}

TEST_F(Timers, TimeWaitsOffStageAndWhilePausedButNotForChildren) {
    const Ref<Clock> waiting = make<Clock>(events);
    waiting->scheduleOnce(&Clock::tick, 0);
    waiting->run(call(note("a")));
    clock->scheduleUpdate();
    clock->pause();
    EXPECT_EQ(trace(2), "..");
    clock->addChild(waiting.get());
    EXPECT_EQ(trace(2), "at..");
    clock->resume();
    EXPECT_EQ(trace(1), "u.");
    clock->unscheduleAll();
    EXPECT_EQ(trace(1), ".");
}

}  // namespace
}  // namespace tarvel
