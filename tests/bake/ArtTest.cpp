/*
 * Bakes small SVG sources and checks the pictures that come out. Most tests write art into a
 * folder of their own, call `bake` and then decode a picture or read the sheet, and those on
 * faults expect `bake` to throw a message that names the source. The last two skip baking and draw
 * expanded pictures directly. Throughout, one point of a source becomes two pixels.
 */
#include "BakeTest.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/Expander.h"
#include "engine/storage/PropertyList.h"

namespace tarvel::bake {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

using Art = BakeTest;

TEST_F(Art, FramesOfSeveralFilesShareASheetAtTwoPixelsAPoint) {
    writeArt("zirna/a.svg",
             R"(<svg t:for="i in 1..3" t:if="i != 2" t:frame="bar_{i}.png" x="70" viewBox="-10 -5 20 10">
                                 <rect t:width="i" height="2" fill="#f00" opacity=".5"/></svg>)");
    writeArt("zirna/more/b.svg", R"(<svg t:frame="blank.png" width="4" height="4"/>)");
    bake();

    const Value sheet = parsePropertyList(readSource(asset("Sheet.plist"))).value();
    EXPECT_THAT(sheet["frames"].asMap(),
                testing::ElementsAre(testing::Key("bar_1.png"), testing::Key("bar_3.png"),
                                     testing::Key("blank.png")));
    // The view box of 20 by 10 points gives 40 by 20 pixels. The bar starts 10 and 5 points inside
    // it, at pixel (20, 10), and is 6 by 4 pixels. The frame is cut to it with a margin of 2 on
    // each side: offset (18, 8) and size 10 by 8.
    const Value& bar = sheet["frames"]["bar_3.png"];
    EXPECT_THAT(bar.asMap(), testing::IsSupersetOf(ValueMap{{"sourceWidth", 40},
                                                            {"sourceHeight", 20},
                                                            {"offsetX", 18},
                                                            {"offsetY", 8},
                                                            {"width", 10},
                                                            {"height", 8}}));
    // Steps over the margin of two to reach the bar's first pixel.
    const Pixel inside = decode(sheet["texture"].asString()).at(bar["x"].asInt() + 2, bar["y"].asInt() + 2);
    // With alpha multiplied in, red would be 128 here as well.
    EXPECT_EQ(inside, (Pixel{255, 0, 0, 128})) << "alpha is straight";
}

TEST_F(Art, EachUseOfAPartHasItsOwnParametersAndGradient) {
    writeArt("kit/palette.svg", "", "main = #f00; other = #f00");
    writeArt("zirna/palette.svg", "", "other = #00f");
    writeArt("kit/parts.svg", R"svg(<symbol id="dot" t:params="color = main">
        <linearGradient id="paint"><stop t:stop-color="color"/></linearGradient>
        <rect width="1" height="1" fill="url(#paint)"/></symbol>)svg");
    writeArt("zirna/dots.svg",
             R"(<svg t:file="dots.png" width="3" height="1" t:let="main = #0f0; color = #fff">
        <use href="#dot"/>
        <use href="../kit/parts.svg#dot" x="1" t:with="color = main"/>
        <use href="#dot" x="2" t:with="color = other"/></svg>)");
    bake();

    // Each dot is two pixels wide, so columns 0, 2 and 4 are the starts of the three. All use the
    // gradient id `paint`, so sharing one gradient would give them the same colour. The first
    // takes the part's default, which follows the kit's own `main`, and the second passes on the
    // caller's.
    const Image dots = decode("dots.png");
    EXPECT_EQ(dots.at(0, 0), kRed) << "the caller's variables do not leak into the kit";
    EXPECT_EQ(dots.at(2, 0), kGreen);
    EXPECT_EQ(dots.at(4, 0), kBlue) << "a game's palette lies over the kit's";
}

TEST_F(Art, AJpegKeepsItsSizeAndColours) {
    writeArt("zirna/a.svg", R"svg(<svg t:file="Zirna/sky.jpg" width="8" height="32">
        <rect width="8" height="32" t:fill="vertical([.4, #f00], [.6, #00f])"/></svg>)svg");
    bake();

    // These two bytes open every JPEG file.
    EXPECT_TRUE(readSource(asset("Zirna/sky.jpg")).starts_with("\xFF\xD8"));
    const Image sky = decode("Zirna/sky.jpg");
    ASSERT_EQ(std::pair(sky.width, sky.height), std::pair(16, 64));
    // The colours are flat above 0.4 and below 0.6 of the height, about rows 26 and 38, so rows 2
    // and 61 lie well outside the blend. The limit of 250 leaves room for lossy compression.
    EXPECT_GT(sky.at(8, 2).r, 250);
    EXPECT_GT(sky.at(8, 61).b, 250);
}

TEST_F(Art, EachFamilyLettersInAFaceOfItsOwn) {
    writeArt("zirna/a.svg",
             R"(<svg t:for="font in ['Dosis', 'League Spartan', 'Roboto Condensed']" t:file="{font}.png"
        width="60" height="20"><text y="15" t:font-family="font" t:text="'R&amp;D'"/></svg>)");
    bake();

    // All three pairs are compared, since two families that fell back to one face would draw the
    // same pixels.
    EXPECT_NE(decode("Dosis.png").pixels, decode("League Spartan.png").pixels);
    EXPECT_NE(decode("Dosis.png").pixels, decode("Roboto Condensed.png").pixels);
    EXPECT_NE(decode("League Spartan.png").pixels, decode("Roboto Condensed.png").pixels);
}

TEST_F(Art, AFaultNamesItsFileAndLine) {
    const auto inPicture = [](const std::string& body) {
        return "<svg t:frame='a.png' width='4' height='4'>\n" + body + "</svg>";
    };
    // The overflow case is 2048 points wide and so needs 4096 pixels.
    const std::pair<std::string, const char*> cases[] = {
        {inPicture("<g></b>"), "mismatch"},
        {inPicture("<circle t:r='radius'/>"), "'radius' has no value"},
        {inPicture("<circle r='{1}'/>"), "braces need 't:r'"},
        {inPicture("<use href='#nothing'/>"), "cannot find '#nothing'"},
        {inPicture("<use id='me' href='#me'/>"), "refers to itself"},
        {inPicture("<g id='a'/><g id='a'/>"), "'a' is used twice"},
        {inPicture("<symbol id='p'/><use href='#p' t:with='size = 1'/>"), "no parameter 'size'"},
        {inPicture("<text font-family='serif'>a</text>"), "not one of the project's fonts"},
        {"\n<svg t:frame='a.png'/>", "needs a viewBox"},
        {"\n<svg t:file='../a.png' width='1' height='1'/>", "not a path below the asset root"},
        {"\n<svg t:for='i in 1..2' t:file='a.png' width='1' height='1'/>", "is also made by"},
        {"\n<svg t:for='i in 1..2' t:sheet='{i}.plist' t:frame='a.png' width='1' height='1'/>",
         "is also drawn at"},
        {"\n<svg t:frame='a.png' width='2048' height='1'><rect width='2048' height='1'/></svg>", "overflow"},
    };
    for (const auto& [body, message] : cases) {
        // Every case overwrites the same file, so just one fault is present at a time.
        writeArt("zirna/bad.svg", body);
        EXPECT_THAT([&] { bake(); }, FailsWith("zirna/bad.svg:3:", message));
    }
}

TEST_F(Art, AGameMayNotReuseAFrameNameOfTheHub) {
    for (const char* path : {"hub/a.svg", "zirna/b.svg"})
        writeArt(path, "<svg t:frame='a.png' width='1' height='1'/>");
    // The message has to name both files that claim the frame.
    EXPECT_THAT([&] { bake(); }, FailsWith("zirna/b.svg", "hub/a.svg"));
}

TEST_F(Art, ASourceThatAnEditorWouldRefuseFails) {
    // A bare `<` inside an attribute value is not well-formed XML, even though the condition reads
    // naturally.
    writeArt("zirna/bad.svg", "<g t:if='1 < 2'/>");
    EXPECT_THAT([&] { bake(); }, FailsWith("zirna/bad.svg"));
}

TEST_F(Art, TheContactSheetShowsEveryPicture) {
    writeArt("zirna/a.svg", R"(<svg t:for="i in 1..9" t:frame="{i}.png" width="300" height="5">
                                 <rect width="300" height="5" fill="#0f0"/></svg>)");
    ArtLibrary library(root / "content/art");
    // Nine pictures of 300 by 5 points cover 600 by 10 pixels each, 54000 in all. The exact count
    // shows that none is scaled, cropped or overlapped.
    EXPECT_EQ(std::ranges::count(drawContactSheet(expandPictures(library, "zirna")).pixels, kGreen),
              9 * 600 * 10);
}

// No build bakes the samples, and they use the parts that no game may happen to.
TEST_F(Art, EverySampleOfTheKitDrawsSomething) {
    // Reads the project's real art, not the folder that the other tests write to.
    ArtLibrary library(TARVEL_CONTENT "/art");
    const std::vector<Picture> samples = expandPictures(library, "kit");
    // Without this, an empty list would let the loop pass unnoticed.
    ASSERT_FALSE(samples.empty());
    for (const Picture& sample : samples) {
        // One pixel with an alpha above zero is enough.
        EXPECT_TRUE(std::ranges::any_of(rasterize(sample).pixels, &Pixel::a)) << sample.name;
    }
}

}  // namespace
}  // namespace tarvel::bake
