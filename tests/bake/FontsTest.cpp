/*
 * Bakes the fonts by way of the "hub" game, then reads the resulting files back with stb_truetype
 * and as raw bytes. The width of one letter serves both to show that a font can be read and to
 * compare the sizes of two fonts.
 */
#include <stb_truetype.h>

#include "BakeTest.h"

namespace tarvel::bake {
namespace {

using Fonts = BakeTest;

// Gives the width of the letter's box when an em is 100 pixels, so 30 means 0.3 em. An unreadable
// font gives 0, which fails the caller's check.
float widthOfM(const std::string& file) {
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(file.data()), 0)) return 0;
    int left = 0, right = 0;
    stbtt_GetCodepointBox(&font, 'M', &left, nullptr, &right, nullptr);
    return static_cast<float>(right - left) * stbtt_ScaleForMappingEmToPixels(&font, 100);
}

TEST_F(Fonts, EveryFontIsReadableAndHasItsLicence) {
    bake({"hub"});
    for (const std::string name : {"HoboStd", "Magle Sans", "blockfont", "IMPACT", "arial", "VavuDozi"}) {
        EXPECT_GT(widthOfM(readSource(asset("fonts/" + name + ".ttf"))), 30) << name;
        EXPECT_THAT(readSource(asset("fonts/" + name + ".licence.txt")),
                    testing::ContainsRegex("PERMISSION (&|AND) CONDITIONS|TERMS AND CONDITIONS"))
            << name;
    }
}

TEST_F(Fonts, TheSmallFontIsARenamedCopyAtThreeQuartersWithARightChecksum) {
    bake({"hub"});
    const std::string small = readSource(asset("fonts/VavuDozi.ttf"));
    EXPECT_NEAR(widthOfM(small) / widthOfM(readSource(asset("fonts/HoboStd.ttf"))), 0.75, 0.001);
    EXPECT_EQ(small.find("Dosis-ExtraBold"), std::string::npos);

    // Sums the file as big-endian 32-bit words, wrapping on overflow; the shift runs 24, 16, 8, 0
    // and a short last word counts as padded with zeros. OpenType sets the adjustment field in the
    // `head` table so that a whole font sums to the constant below.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < small.size(); ++i)
        sum += std::uint32_t{static_cast<std::uint8_t>(small[i])} << (24 - i % 4 * 8);
    EXPECT_EQ(sum, 0xB1B0AFBA);
}

TEST_F(Fonts, AMissingFontNamesItsFileAndPackage) {
    EXPECT_THAT([&] { fontJobs(root); }, FailsWith("Dosis-ExtraBold.otf", "fonts-dosis"));
}

}  // namespace
}  // namespace tarvel::bake
