/*
 * Feeds touches and keys into the dispatcher and checks who hears them, then how the scroll and
 * page views turn them into movement. Listeners write their name and a letter for the phase into
 * events, so one string shows receivers and order. The rest in swipe decides whether the finger
 * lets go in motion or at a standstill, which the views answer differently.
 */
#include "engine/EngineTest.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/ScrollView.h"

namespace tarvel {
namespace {

class Input : public EngineTest {
protected:
    /// Notes "<name>b", "<name>m", "<name>e" or "<name>c" for each phase that it hears.
    Node* listener(const std::string& name, int priority, bool claims, bool swallows) {
        Node* node = scene->addChild(Node::create());
        // The name is captured by copy, since the lambda is called after listener has returned.
        const auto began = [=, this](const Touch&) {
            events += name + "b ";
            return claims;
        };
        node->addTouchListener(
            {priority, swallows, began, note(name + "m "), note(name + "e "), note(name + "c ")});
        return node;
    }

    /// Drags evenly, a move a frame, and lets go after resting for a while.
    static void swipe(Vec2 from, Vec2 to, int steps, int rest = 0) {
        input().touchBegan({0, from});
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            input().touchMoved({0, mix(from, to, static_cast<float>(i) / static_cast<float>(steps))});
        }
        frames(rest);
        input().touchEnded({0, to});
    }
};

TEST_F(Input, GoesByPriorityThenRegistrationUntilSwallowed) {
    listener("5", 0, true, true);
    listener("2", -100, true, false);
    listener("3", -100, false, true);
    listener("4", -10, true, true);
    listener("1", -500, true, false)->setVisible(false);
    swipe({}, {}, 1);
    // 3 swallows but does not claim, so the touch goes on to 4, which does both and keeps it from
    // 5. Moves and ends go to the claimants 1, 2 and 4; the hidden node of 1 still hears them.
    EXPECT_EQ(events, "1b 2b 3b 4b 1m 2m 4m 1e 2e 4e ");
}

TEST_F(Input, FingersAreKeptApartAndCancelledInTheBackground) {
    listener("a", 0, true, true);
    input().touchBegan({1, {}});
    listener("z", -1, true, true);
    input().touchBegan({2, {}});
    input().touchMoved({3, {}});
    input().touchEnded({1, {}});
    // Finger 2 is still down, so its second start first cancels the old touch. Finger 3 never went
    // down and is ignored, as is finger 4, which comes after the loop has stopped.
    input().touchBegan({2, {}});
    director().stopLoop();
    input().touchBegan({4, {}});
    EXPECT_EQ(events, "ab zb ae zc zb zc ");
}

TEST_F(Input, ListenersMayComeAndGoDuringDispatch) {
    Node* first = scene->addChild(Node::create());
    Node* second = listener("gone", 1, true, false);
    listener("last", 2, true, false);
    first->addTouchListener({.swallows = false,
                             .began =
                                 [&](const Touch&) {
                                     first->removeFromParent();
                                     second->removeFromParent();
                                     listener("late", 1, true, true);
                                     return true;
                                 },
                             .ended = note("gone")});
    swipe({}, {}, 0, 1);
    // A listener added during dispatch misses the current touch: late would come before last and
    // swallow it. first claims the touch but is gone by the end, so its ended stays silent.
    EXPECT_EQ(events, "lastb laste ");
}

TEST_F(Input, AListenerGoesWithANodeThatNeverEntered) {
    Node::create()->addKeyListener({0, note("gone")});
    frames(1);
    input().keyReleased(Key::Back);
    EXPECT_EQ(events, "");
    EXPECT_EQ(input().listenerCount(), 0);
}

TEST_F(Input, AScrollViewFollowsCoastsAndBouncesBack) {
    auto* view = scene->addChild(ScrollView::create({480, 700}));
    view->setContentHeight(2700);
    view->setTouchHandler([&](TouchPhase phase) { events += "bmec"[static_cast<int>(phase)]; });
    // The view starts at the top of its content, 700 - 2700 = -2000; the other end is 0.
    EXPECT_EQ(view->scrollPosition(), -2000);

    swipe({240, 100}, {240, 300}, 2, 10);
    frames(60);
    EXPECT_EQ(view->scrollPosition(), -1800) << "a finger at rest throws nothing";
    EXPECT_EQ(takeEvents(), "bmme");

    swipe({240, 100}, {240, 300}, 10);
    frames(240);
    // The finger moves 20 points a frame and lets go without a rest: it leaves the view at -1600,
    // and the throw carries it on by 300 to 700.
    EXPECT_GT(view->scrollPosition(), -1300);
    EXPECT_LT(view->scrollPosition(), -900);

    view->setScrollPosition(50);
    swipe({240, 100}, {240, 500}, 10, 10);
    EXPECT_GT(view->scrollPosition(), 50);
    EXPECT_LT(view->scrollPosition(), 200) << "the rubber band resists";
    frames(60);
    EXPECT_EQ(view->scrollPosition(), 0);

    takeEvents();
    swipe({240, 750}, {240, 100}, 2);
    view->setVisible(false);
    swipe({240, 600}, {240, 100}, 2);
    EXPECT_EQ(events, "") << "it is deaf outside its window and while hidden";
}

TEST_F(Input, APagedViewSnapsAndReportsEachTurnOnceAtRest) {
    auto* view = scene->addChild(PagedView::create(kScreenSize));
    for (int i = 0; i < 3; ++i) view->addPage();
    view->setScrollThreshold(50);
    view->setPageTurnHandler([&] { events += std::to_string(view->currentPage()); });
    const auto settle = [&] {
        frames(60);
        EXPECT_EQ(view->scrollPosition(), -480.0f * static_cast<float>(view->currentPage()));
        return takeEvents();
    };

    // The pages are 0 to 2, so a scroll to 3 is ignored.
    view->scrollToPage(3);
    EXPECT_EQ(settle(), "");
    view->scrollToPage(0);
    EXPECT_EQ(settle(), "0") << "the first scroll always reports";
    swipe({300, 400}, {260, 400}, 20, 10);
    EXPECT_EQ(settle(), "") << "short and slow";
    swipe({300, 400}, {240, 400}, 20, 10);
    EXPECT_EQ(settle(), "1") << "past the threshold";
    // Forty points are below the threshold of 50, but without a rest the speed turns the page. The
    // tap five frames later must neither stop the turn nor report it twice.
    swipe({300, 400}, {260, 400}, 3);
    frames(5);
    swipe({300, 400}, {300, 400}, 0, 1);
    EXPECT_EQ(settle(), "2") << "a flick, and a tap while it scrolls";
    swipe({400, 400}, {100, 400}, 5);
    EXPECT_EQ(settle(), "") << "there is no page beyond";
}

}  // namespace
}  // namespace tarvel
