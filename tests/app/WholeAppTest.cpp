/*
 * Puts the assembled app under three broad loads. One walk opens the screens and popups of every
 * game and checks their lettering, another goes round five games until node count, listener count
 * and heap have to stay level, and the last feeds random bytes to the fuzz targets. The first two
 * drive the `app` of their fixture, while the last needs none.
 */
#include <fmt/core.h>
#include <malloc.h>

#include "engine/input/InputDispatcher.h"
#include "engine/render/Frame.h"
#include "fuzz/Targets.h"
#include "shell/hub/MenuSceneTotal.h"
#include "support/AppTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tarvel {
namespace {

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer brings its own allocator, so glibc's figures would not describe this heap.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Adds the large blocks that glibc maps separately, which `uordblks` leaves out.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class WholeApp : public AppTest {
protected:
    /// Calls `look` with each screen as it stands after a while, and then with each popup over it.
    void forEachView(const std::function<void()>& look) {
        const auto settleAndLook = [&](const std::string& what) {
            SCOPED_TRACE(what);
            app.wait(4);
            look();
        };
        settleAndLook("hub");
        for (const drive::Game& game : app.games()) {
            for (const drive::Screen& screen : game.screens) {
                app.open(screen.name, screen.lastChoice());
                settleAndLook(std::string(screen.name));
                for (const int kind : game.popupKinds) {
                    // The screen is opened anew, so that popups do not pile up on one another.
                    app.open(screen.name, screen.lastChoice());
                    app.openPopup(kind);
                    settleAndLook(fmt::format("{} with popup {}", screen.name, kind));
                }
            }
        }
    }
};

TEST_F(WholeApp, EveryScreenTakesEveryPopupOfItsGameAndKeepsItsLetteringOnScreen) {
    forEachView([&] {
        EXPECT_GT(director().compose(kScreenSize).drawCalls(), 0);
        for (const drive::NodeView& node : app.tree()) {
            // Labels wholly outside the screen are passed over, and the others are checked at the
            // left and right edges only.
            if (node.isLabel && node.box.overlaps(Rect::at({}, kScreenSize))) {
                EXPECT_TRUE(node.box.left >= 0 && node.box.right <= kScreenSize.width) << node.text;
            }
        }
    });
}

TEST_F(WholeApp, TwoHundredTripsLeaveNothingBehind) {
    const std::tuple<const char*, const char*, drive::Numbers> kGames[] = {
        {"Tracel", "tracel-stage", {1, 10}},
        {"Pomzo", "pomzo-survival", {}},
        {"Zirna", "zirna", {}},
        {"Fusa", "fusa", {}},
        {"Dubbla", "dubbla", {8}}};
    const auto visitAllFive = [&] {
        for (const auto& [game, playScreen, numbers] : kGames) {
            press(fmt::format("button_game_{}.png", game));
            app.open(playScreen, numbers);
            for (const float x : {100.0f, 240.0f, 380.0f}) {
                app.drag({240, 170}, {x, 480});
                app.frames(10);
            }
            director().compose(kScreenSize);
            MenuSceneTotal::returnFromGame();
            app.finishFade();
        }
        // Emptied on every round, so that what the trips queued does not count as heap growth.
        app.takeMessages();
        app.takeSounds();
        return std::pair(Node::count(), input().listenerCount());
    };
    const auto afterTheFirst = visitAllFive();
    // One round is five trips: the first makes 5, this loop brings them to 50, and the next to
    // 200. The two counts must match exactly after each later round, while the heap may grow by
    // less than 64 KiB in total.
    for (int trips = 5; trips < 50; trips += 5) visitAllFive();  // until the caches are warm
    const std::size_t heap = heapInUse();
    for (int trips = 50; trips < 200; trips += 5) ASSERT_EQ(visitAllFive(), afterTheFirst);
    EXPECT_LT(heapInUse(), heap + (64 << 10));
}

// There is nothing to expect but survival: a crash or an escaping exception fails the test.
// Lengths start at 0, so empty input can occur too.
TEST(FuzzTargets, SurviveRandomBytes) {
    Random random;
    for (int run = 0; run < 60; ++run) {
        std::string bytes(random.below(200), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.below(256));
        for (const auto target : {fuzz::propertyList, fuzz::bridgeCall, fuzz::saveFile, fuzz::levelFile})
            target(bytes);
    }
}

}  // namespace
}  // namespace tarvel
