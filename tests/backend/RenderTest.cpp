// Looks at real pixels, from each renderer that SDL may give us.

#include <array>

#include "backend/sdl/SdlCamera.h"
#include "drive/AssetOverlay.h"
#include "engine/EngineTest.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ShapeNode.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/File.h"
#include "engine/ui/ScrollView.h"

namespace tarvel {
namespace {

// Runs each test once for every renderer named at the end, with the parameter as SDL's driver
// name.
class Render : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    Render() {
        // SDL reads this hint when a renderer is created, so the camera is built only afterwards,
        // which is why it is optional.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        camera.emplace();
    }

    void photograph() { picture = camera->photograph(director().compose(kScreenSize)); }

    /// The pixel whose bottom-left corner is at that point.
    Color at(int x, int y) const {
        // Rows are stored from the top and y counts from the bottom, so y = 0 is row 799. A pixel
        // takes three bytes.
        const auto* pixel =
            static_cast<const std::uint8_t*>(picture->pixels) + (799 - y) * picture->pitch + x * 3;
        return {pixel[0], pixel[1], pixel[2]};
    }

    // Adds up whatever `test` returns: a condition counts pixels, while a colour channel sums
    // their light. The top and right edges are excluded.
    template <class Test>
    int countPixels(const Rect& area, Test test) const {
        int count = 0;
        for (int y = static_cast<int>(area.bottom); y < static_cast<int>(area.top); ++y) {
            for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x)
                count += test(at(x, y));
        }
        return count;
    }

    std::optional<SdlCamera> camera;
    SurfaceHandle picture;
};

TEST_P(Render, ShapesAreRoundSmoothAndFadeWithTheirNode) {
    auto* shapes = scene->addChild(ShapeNode::create());
    shapes->addCircle({100, 100}, 20, kWhite);
    shapes->addSegment({200, 100}, {300, 200}, 8, kWhite);
    photograph();
    const auto light = [](Color c) { return c.r; };
    // The summed light divided by 255 is the covered area in pixels, so partly lit edge pixels
    // count by their share. For this circle that is about 1257.
    EXPECT_NEAR(countPixels({70, 70, 130, 130}, light) / 255.0, kPi * 20 * 20, 10);
    // A radius of 8 gives a band 16 wide and 141.42 long, plus two half circles at its ends, about
    // 2464 in all.
    EXPECT_NEAR(countPixels({180, 80, 320, 220}, light) / 255.0, 16 * 141.42 + kPi * 8 * 8, 25);
    // Smooth edges need a good number of pixels that are neither dark nor fully lit.
    EXPECT_GT(countPixels({70, 70, 130, 130}, [](Color c) { return c.r > 30 && c.r < 225; }), 60);

    shapes->setOpacity(128);
    photograph();
    EXPECT_NEAR(at(100, 100).r, 128, 2);
}

TEST_P(Render, WhiteTextLeavesNoDarkFringeAndStaysSharpWhenScaled) {
    Label* label = scene->addChildAt(Label::create("H", kTestFont, 20), kScreenCentre, 1);
    label->setScale(10);
    const Rect around = Rect::around(kScreenCentre, {200, 200});
    photograph();
    const int solid = countPixels(around, [](Color c) { return c.r > 245; });
    EXPECT_GT(solid, 5000);
    // Stretching a small glyph picture tenfold would blur its edges, and these in-between pixels
    // would then be too many.
    EXPECT_LT(countPixels(around, [](Color c) { return c.r > 10 && c.r <= 245; }), solid / 6);

    // White on white must stay white, so dark colour at a glyph's edge would show here.
    scene->addChild(ColorLayer::create(kWhite));
    photograph();
    EXPECT_EQ(countPixels(around, [](Color c) { return c.r < 253; }), 0);
}

TEST_P(Render, ASpriteKeepsItsColoursAtEverySize) {
    pictures().addSheet(kTestSheet);
    Sprite* sprite = scene->addChildAt(Sprite::fromFrame("button_game_Pomzo.png"), kScreenCentre);
    const auto meanBlue = [&](float scale) {
        sprite->setScale(scale);
        photograph();
        const Rect upperHalf{0, 400, 480, 460};
        // Divides by the area of the button's upper half at that scale, so the means can be
        // compared: 20160 pixels at full size and 5040 at half.
        return countPixels(upperHalf, [](Color c) { return c.b; }) / (420 * 48 * scale * scale);
    };
    const float full = meanBlue(1);
    EXPECT_GT(full, 150) << "the sky is at the top";
    for (const float scale : {0.5f, 0.25f}) EXPECT_NEAR(meanBlue(scale), full, 6) << scale;
}

TEST_P(Render, AScrollViewClipsAndAFadeMixesWholePictures) {
    auto* view = scene->addChildAt(ScrollView::create({100, 100}), {100, 100});
    // The layer starts below and to the left of the view and has a global z of its own, yet must
    // still be clipped to exactly 100 by 100 pixels.
    view->content()->addChildAt(ColorLayer::create({200, 0, 0}), {-100, -100})->setGlobalZ(5);
    photograph();
    EXPECT_EQ(countPixels({0, 0, 480, 800}, [](Color c) { return c.r > 0; }), 100 * 100);
    EXPECT_EQ(at(100, 199).r, 200);

    Scene* next = Scene::with(ColorLayer::create({0, 255, 0}));
    next->addChild(ColorLayer::create({0, 0, 200}));
    director().replaceScene(next, 1);
    // These frames make a quarter of the fade: red falls from 200 to 150 while blue rises from 0
    // to 50.
    frames(15);
    photograph();
    EXPECT_NEAR(at(150, 150).r, 150, 2);
    EXPECT_EQ(at(150, 150).g, 0) << "what the new scene covers does not shine through it";
    EXPECT_NEAR(at(150, 150).b, 50, 2);
}

TEST_P(Render, APictureThatIsCutShortIsReportedAndLeftOut) {
    drive::AssetOverlay overlay(drive::buildAssetFolder());
    assets() = Assets(overlay.path());
    for (const char* name : {"icon.png", "bg_home_total.jpg"}) {
        overlay.replace(name, readFile(assets().pathOf(name)).value().substr(0, 5000));
        scene->addChildAt(Sprite::fromFile(name), kScreenCentre);
    }
    testing::internal::CaptureStderr();
    photograph();
    // The pattern allows one line for each file, so the second picture must not report them again.
    photograph();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*icon.png\n[^\n]*bg_home_total.jpg\n"));
    // The cut background would cover this point, which stays black when it is left out.
    EXPECT_EQ(at(240, 790), kBlack);
}

INSTANTIATE_TEST_SUITE_P(On, Render, testing::Values("opengl", "opengles2"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace tarvel

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end, or the leak check would take what its globals hold for lost.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    // Zero reports success, although nothing is unloaded.
    return 0;
}
#endif
