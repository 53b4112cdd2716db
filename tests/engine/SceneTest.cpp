/*
 * Checks what a scene draws and how the director, pictures, labels and sounds behave around it.
 * Several tests compare the composed draw list: square hides a letter in the red of a layer, drawn
 * reads the letters back, and the string is the drawing order. Others read sizes, vertices, stderr
 * or the null audio device.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/render/Frame.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"

namespace tarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneGraph : public EngineTest {
protected:
    /// A square that is known by the red of its colour.
    static ColorLayer* square(char name) {
        return ColorLayer::create({static_cast<std::uint8_t>(name)}, {10, 10});
    }

    static std::string drawn(const DrawList& list = director().compose(kScreenSize).scene) {
        std::string names;
        // A quad has four vertices of one colour, so one in four is enough to name it.
        for (std::size_t i = 0; i < list.vertices.size(); i += 4)
            names += static_cast<char>(list.vertices[i].color.r);
        return names;
    }
};

TEST_F(SceneGraph, SpacesFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = scene->addChildAt(Node::create(), {100, 200});
    parent->setContentSize({40, 20});
    parent->setAnchor({0.5f, 0.5f});
    parent->setScale(2, 1);
    parent->setRotation(90);
    const Node* child = parent->addChildAt(Node::create(), {40, 10});

    // In the parent the point is {40, 15}, which is {20, 5} from the anchor at {20, 10}. Scaling
    // gives {40, 5}, the clockwise quarter turn {5, -40}, and the position {100, 200} makes it
    // {105, 160}.
    EXPECT_THAT(child->toScreen({0, 5}), IsAt(105, 160));
    EXPECT_THAT(child->toLocal({105, 160}), IsAt(0, 5));
    EXPECT_NEAR(parent->boundingBox().height(), 80, 0.01);

    parent->setScale(0);
    // A scale of 0 has no inverse; toLocal must then answer with something far outside, not with a
    // point that a small box could contain.
    EXPECT_FALSE(Rect::around({}, {1e6, 1e6}).contains(child->toLocal({100, 200})));
}

TEST_F(SceneGraph, DrawsByLocalZThenAddingAndThenByGlobalZ) {
    Node* c = scene->addChild(square('c'));
    c->addChild(square('d'));
    c->addChild(square('b'), -1);
    Node* e = scene->addChild(square('e'));
    scene->addChild(square('a'), -5);
    EXPECT_EQ(drawn(), "abcde");

    c->setGlobalZ(1);
    EXPECT_EQ(drawn(), "abdec") << "global z is not inherited";
    e->setGlobalZ(1);
    // Local z decides among equal global z: e now comes before c although it was added later.
    e->setLocalZ(-1);
    EXPECT_EQ(drawn(), "abdec");
    c->setOpacity(0);
    EXPECT_EQ(drawn(), "abde") << "opacity does not reach the children";
    c->setVisible(false);
    EXPECT_EQ(drawn(), "ae");
}

TEST_F(SceneGraph, BatchesSpritesAndSkipsWhatIsOffScreenOrUnchanged) {
    pictures().addSheet(kTestSheet);
    for (int i = -10; i < 90; ++i) scene->addChildAt(Sprite::fromFrame(kTestFrame), {i * 100.0f, 400});
    const Frame& frame = director().compose(kScreenSize);
    EXPECT_EQ(frame.drawCalls(), 1);
    // The sprites are 80 wide and centred on their x, so those at 0 to 500 touch the 480-point
    // screen: six of the hundred, with four vertices each.
    EXPECT_EQ(frame.scene.vertices.size(), 6 * 4);

    EXPECT_TRUE(director().draw());
    frames(1);
    EXPECT_FALSE(director().draw());
    scene->setX(1);
    EXPECT_TRUE(director().draw());
}

TEST_F(SceneGraph, UnloadingASheetLeavesOtherSheetsAndSpritesIntact) {
    pictures().addSheet(kTestSheet);
    pictures().addSheet("Desktop/Dialogs.plist");
    const Sprite* sprite = scene->addChildAt(Sprite::fromFrame(kTestFrame), kScreenCentre);
    pictures().removeSheet(kTestSheet);

    // The sprite holds on to its picture after the sheet has gone, while a lookup by name no
    // longer finds it.
    EXPECT_EQ(sprite->contentSize(), (Size{80, 80}));
    EXPECT_EQ(director().compose(kScreenSize).drawCalls(), 1);
    EXPECT_TRUE(pictures().frame("dialog_ok.png"));
    EXPECT_FALSE(pictures().frame(kTestFrame));
}

TEST_F(SceneGraph, WhatIsMissingIsNamedOnceAndDoesNoHarm) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        scene->addChild(Sprite::fromFrame("no_frame.png"))->run(animate({"no_frame.png"}, 0));
        scene->addChild(Sprite::fromFile("no_file.png"));
        scene->addChild(Label::create("text", "icon.png", 20));
        audio().playEffect("no_sound.wav");
        frames(1);
        director().draw();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tarvel: missing frame: no_frame.png\ntarvel: missing picture: no_file.png\n"
              "tarvel: missing font: icon.png\ntarvel: missing sound: no_sound.wav\n");
}

TEST_F(SceneGraph, AProgressBarShowsTheLeftOfItsFrame) {
    pictures().addSheet(kTestSheet);
    auto* bar = scene->addChildAt(ProgressBar::create(kTestFrame), {40, 40});
    EXPECT_THAT(director().compose(kScreenSize).scene.vertices, IsEmpty());
    bar->setPercentage(1000);
    const Vertex whole = director().compose(kScreenSize).scene.vertices.at(1);
    bar->setPercentage(25);
    const Vertex quarter = director().compose(kScreenSize).scene.vertices.at(1);
    // The bar is centred at 40 and spans 0 to 80, so a quarter ends at 20. The texture ends
    // earlier too: the picture is cut, not squeezed.
    EXPECT_EQ(quarter.position.x, 20);
    EXPECT_LT(quarter.texture.x, whole.texture.x);
}

TEST_F(SceneGraph, LabelsMeasureAlignAndWrap) {
    Label* label = Label::create("HIGH SCORE", kTestFont, 20, Align::Right);
    const Size line = label->contentSize();
    EXPECT_NEAR(label->drawnArea().centre().y, line.height / 2, 0.5);
    label->setFontSize(40);
    EXPECT_FLOAT_EQ(label->contentSize().width, 2 * line.width);

    // At size 40 the text is twice line.width long, so a box of 1.5 times line.width forces a
    // second line.
    label->setTextBox({line.width * 1.5f, 300});
    const Rect ink = label->drawnArea();
    EXPECT_GT(ink.height(), 2 * line.height) << "two lines";
    EXPECT_NEAR(ink.right, line.width * 1.5f, 3);
    EXPECT_NEAR(ink.centre().y, 150, 1);
}

TEST_F(SceneGraph, ACrossFadeFreezesTheOldSceneRunsTheNewAndDeliversNothing) {
    const auto listen = [this](Node* node, const char* name) {
        node->addTouchListener(
            {.swallows = false, .began = [](const Touch&) { return true; }, .ended = note(name)});
        node->addKeyListener({0, note(name)});
        node->run(moveBy(1, {60, 0}));
    };
    // The reference keeps the old node alive after its scene is replaced, for the checks below.
    const Ref<Node> before = scene->addChild(square('a'));
    before->setGlobalZ(9);
    listen(before, "old");
    input().touchBegan({1, {}});

    Node* after = square('b');
    listen(after, "new");
    director().replaceScene(Scene::with(after), 0.5f);
    frames(15);
    input().touchBegan({2, {}});
    input().keyReleased(Key::Back);
    EXPECT_EQ(before->position().x, 0);
    EXPECT_FLOAT_EQ(after->position().x, 15);
    const Frame& frame = director().compose(kScreenSize);
    // The old and the new scene are separate lists, so global z 9 does not lift the old square
    // over the new one.
    EXPECT_EQ(drawn(frame.scene) + drawn(frame.incoming), "ab");
    EXPECT_FLOAT_EQ(frame.incomingShare, 0.5f);

    frames(15);
    EXPECT_FALSE(before->isOnStage());
    input().touchEnded({1, {}});
    input().touchEnded({2, {}});
    input().keyReleased(Key::Back);
    // Touch 1 began in the old scene and touch 2 during the fade, so neither end is delivered; the
    // last key is the first input to arrive.
    EXPECT_EQ(events, "new");
}

TEST_F(SceneGraph, ALaterChangeOfSceneOvertakesAnEarlierOne) {
    frames(1);
    const int nodes = Node::count();
    // A fade takes 30 frames, so the first three changes are overtaken and the last, with 40,
    // completes. The earlier scenes and squares must be freed by then; the one extra node is the
    // last square.
    for (const int between : {0, 5, 0, 40}) {
        director().replaceScene(Scene::with(square(static_cast<char>('a' + between))), 0.5f);
        frames(between);
    }
    EXPECT_EQ(drawn(), std::string(1, static_cast<char>('a' + 40)));
    EXPECT_EQ(Node::count(), nodes + 1);
}

TEST_F(SceneGraph, SoundsPlayOnlyWhileTheyCanBeHeard) {
    audio().playEffect("Fusa/click_button.wav");
    audio().setEffectVolume(0);
    audio().playEffect("Zirna/click_button.wav");
    // At volume 0 a sound does not even reach the device.
    EXPECT_THAT(backend.audioDevice().played, ElementsAre(assets().pathOf("Fusa/click_button.wav")));
}

}  // namespace
}  // namespace tarvel
