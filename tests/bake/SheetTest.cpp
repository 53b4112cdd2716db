/*
 * Packs sixty frames of random sizes into one sheet and compares the texture with the frames pixel
 * by pixel, borders included. Because every pixel carries its frame and position, a misplaced or
 * overwritten one shows up as a mismatch. The summed area of the frames then limits how large the
 * sheet may be.
 */
#include "bake/art/Sheet.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "engine/core/Random.h"

namespace tarvel::bake {
namespace {

/// Opaque frames of odd sizes, with no two pixels alike.
std::vector<Frame> assortedFrames() {
    Random random;
    std::vector<Frame> frames;
    for (std::uint8_t i = 0; i < 60; ++i) {
        // Sides run from 20 to 89, so coordinates fit the 8-bit colour channels that hold them.
        Image image{20 + random.below(70), 20 + random.below(70)};
        for (std::uint8_t y = 0; y < image.height; ++y) {
            for (std::uint8_t x = 0; x < image.width; ++x) image.at(x, y) = {i, x, y, 255};
        }
        frames.push_back({{std::to_string(i)}, image});
    }
    return frames;
}

TEST(Sheet, FramesAreAlignedExtrudedAndTightlyPacked) {
    const std::vector<Frame> frames = assortedFrames();
    const Sheet sheet = packSheet(frames).value();

    int area = 0;
    for (const auto& [names, image] : frames) {
        const int left = sheet.frames.at(names.front())["x"].asInt();
        const int top = sheet.frames.at(names.front())["y"].asInt();
        // Neither remainder is negative here, so the sum is 0 only if both are.
        EXPECT_EQ(left % 4 + top % 4, 0);
        // Four pixels around the frame must repeat its nearest edge pixel: x = -3 is compared with
        // column 0.
        for (int y = -4; y < image.height + 4; ++y) {
            for (int x = -4; x < image.width + 4; ++x) {
                ASSERT_EQ(sheet.texture.at(left + x, top + y),
                          image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)));
            }
        }
        area += (image.width + 8) * (image.height + 8);
    }
    EXPECT_EQ(sheet.texture.width % 4 + sheet.texture.height % 4, 0);
    // The sheet must stay under 1.25 times the bordered frames, so less than a fifth of it is
    // waste.
    EXPECT_LT(sheet.texture.width * sheet.texture.height, area * 5 / 4);
}

}  // namespace
}  // namespace tarvel::bake
