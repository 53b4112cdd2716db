/*
 * Checks how the buttons of the various games answer touches, using buttons placed in the running
 * scene. Each click adds the button's letter to clicks, so one string shows which buttons
 * answered, how often and in what order.
 */
#include "shell/ui/PushButton.h"

#include "support/AppTest.h"

namespace tarvel {
namespace {

constexpr const char* kNormal = "button_sound_on_total.png";
constexpr const char* kPressed = "button_sound_off_total.png";
constexpr Vec2 kPlace{240, 50};

class PushButtonTest : public AppTest {
protected:
    /// 40 points a side at rest.
    template <class Button>
    Button* add(char name, int priority = -100) {
        // The scale is 0.5 at rest and 2 while pressed, and each state has its own frame.
        return Button::addTo(director().runningScene(), {kNormal, kPlace, priority, 0.5f, 2, kPressed},
                             [this, name] { clicks += name; });
    }

    // The cast is unchecked and relies on the picture being the button's first child.
    static Sprite* spriteOf(PushButton* button) {
        return static_cast<Sprite*>(button->children().front().get());
    }

    std::string clicks;
};

TEST_F(PushButtonTest, ClicksOnlyWhenPressedAndReleasedInsideItsAreaAtRest) {
    auto* button = add<MButton_Tracel>('a');
    button->setEnableTouchOpacity(true);
    const Sprite* sprite = spriteOf(button);
    const auto look = [&] {
        return std::tuple(std::string(sprite->frameName()), sprite->scale(), sprite->opacity());
    };

    // At rest the area reaches from (220, 30) to (260, 70), edges included. The point (261, 70)
    // lies outside it, even though the pressed picture has grown to 160 a side.
    app.down({260, 70});
    EXPECT_EQ(look(), std::tuple(kPressed, 2, 175));
    app.up({261, 70});
    EXPECT_EQ(look(), std::tuple(kNormal, 0.5f, 255));
    app.drag({261, 70}, kPlace);
    EXPECT_EQ(clicks, "");

    // Only the points of press and release matter; the finger may leave the area in between.
    app.down(kPlace);
    app.move({0, 0});
    app.up({220, 30});
    button->setEnabled(false);
    app.tap(kPlace);
    EXPECT_EQ(clicks, "a");
}

TEST_F(PushButtonTest, TheLowerPriorityWinsUnlessItLetsTouchesThrough) {
    add<MButton_Pomzo>('b');
    auto* front = add<MButton_Pomzo>('a', -200);
    // Even hidden, the front button takes the first tap alone. Once it lets touches through, the
    // second tap reaches both, front first: "a", then "ab".
    front->setVisible(false);
    app.tap(kPlace);
    front->setSwallowTouchesButton(false);
    app.tap(kPlace);
    EXPECT_EQ(clicks, "aab");
}

TEST_F(PushButtonTest, AToggleKeepsThePictureThatItsOwnerChose) {
    auto* button = add<MButton_Fusa>('a');
    button->enableToggleButton();
    // The owner picks the second picture, and the release must not bring back the first.
    button->setState2();
    app.tap(kPlace);
    EXPECT_EQ(spriteOf(button)->frameName(), kPressed);
}

TEST_F(PushButtonTest, OnlySomeGamesButtonsListenAgainOnComingBack) {
    // The Tracel button has the lower priority and would win the tap if it were listening again.
    for (PushButton* button :
         std::vector<PushButton*>{add<MButton_Tracel>('t', -200), add<MButton_Zirna>('z')}) {
        button->removeFromParent();
        director().runningScene()->addChild(button);
    }
    app.tap(kPlace);
    EXPECT_EQ(clicks, "z");
}

TEST_F(PushButtonTest, OneFromAFileKeepsItsPictureAndScale) {
    auto* button = MButton_Dubbla::create(
        "icon.png", [this](PushButton*) { clicks += 'f'; }, -200);
    director().runningScene()->addChildAt(button, kPlace);
    // At full scale the picture reaches at least 60 to the side of its centre.
    app.tap(kPlace + Vec2{60, 0});
    EXPECT_EQ(clicks, "f");
    EXPECT_EQ(spriteOf(button)->fileName(), "icon.png");
    EXPECT_EQ(spriteOf(button)->scale(), 1);
}

}  // namespace
}  // namespace tarvel
