/*
 * Lays pictures out in rows, left to right, and draws them over captioned plates. The first pass
 * places the tiles and gathers the backdrop as SVG, because the canvas height is known only after
 * the last row. The backdrop is then rasterized in one go, and the pictures are blended onto it
 * one by one.
 */
#include "bake/art/ContactSheet.h"

#include <fmt/format.h>
#include <algorithm>

#include "bake/art/Rasterizer.h"

namespace tarvel::bake {
namespace {

// In pixels.
constexpr int kWidth = 2000;
constexpr int kGap = 12;
// Room above a tile for two lines of text, whose baselines lie 20 and 5 pixels above its top.
constexpr int kCaptionHeight = 36;
// An estimate for the caption's font size, used to keep long names apart.
constexpr int kLetterWidth = 7;
// Two pictures of this width still share a row: 12 + 2 * (980 + 12) = 1996, within 2000.
constexpr int kLargestShown = 980;

struct Tile {
    Picture picture;
    int x, y;
};

// Halves both sides until the longer one fits, rounding up so that a side of 1 stays 1. 2048 x 100
// passes 1024 x 50 and ends at 512 x 25. The SVG itself is unchanged and is drawn at the smaller
// size.
Picture shrinkToFit(Picture picture) {
    while (std::max(picture.width, picture.height) > kLargestShown) {
        picture.width = (picture.width + 1) / 2;
        picture.height = (picture.height + 1) / 2;
    }
    return picture;
}

/// The captions, and a plate that shows the picture's bounds.
std::string backdropOf(const Tile& tile, const Picture& source) {
    // The plate has the size shown, while the caption gives the source's size in points. CDATA
    // lets a name contain "&" or "<".
    return fmt::format(
        R"svg(<g transform="translate({} {})"><rect width="{}" height="{}" fill="#7b8294"/>)svg"
        R"(<text y="-20"><![CDATA[{}]]></text><text y="-5" fill="#aab">{:g} x {:g}</text></g>)",
        tile.x, tile.y, tile.picture.width, tile.picture.height, source.name,
        1.0 * source.width / kPixelsPerPoint, 1.0 * source.height / kPixelsPerPoint);
}

void paint(Image& canvas, const Tile& tile) {
    const Image image = rasterize(tile.picture);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel over = image.at(x, y);
            Pixel& under = canvas.at(tile.x + x, tile.y + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                // Blends by the upper pixel's alpha: 200 at alpha 128 over 100 gives (200 * 128 +
                // 100 * 127) / 255 = 150. The canvas's own alpha is left alone, as the backdrop
                // covers it fully.
                under.*channel = static_cast<std::uint8_t>(
                    (over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
            }
        }
    }
}

}  // namespace

Image drawContactSheet(const std::vector<Picture>& pictures) {
    std::vector<Tile> tiles;
    std::string backdrops;
    int x = kGap, rowTop = 0, bottom = 0;
    for (const Picture& picture : pictures) {
        const Picture shown = shrinkToFit(picture);
        // A tile takes the width of its picture or of its name, whichever is larger.
        const int width = std::max(shown.width, kLetterWidth * static_cast<int>(picture.name.size())) + kGap;
        if (x + width > kWidth) {
            x = kGap;
            // `bottom` is the lowest edge so far, so the new row clears the tallest tile above it.
            rowTop = bottom;
        }
        tiles.push_back({shown, x, rowTop + kCaptionHeight});
        backdrops += backdropOf(tiles.back(), picture);
        x += width;
        bottom = std::max(bottom, rowTop + kCaptionHeight + shown.height + kGap);
    }

    Image canvas = rasterize(
        {.place = "contact sheet",
         .width = kWidth,
         .height = bottom,
         .svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" fill="#fff" )"
                            R"(font-family="Roboto Condensed" font-size="14">)"
                            R"(<rect width="{0}" height="{1}" fill="#3c4150"/>{2}</svg>)",
                            kWidth, bottom, backdrops)});
    // Each picture is rasterized as its own document. Merged into one, their ids could clash,
    // since expanded pictures number theirs from d0.
    for (const Tile& tile : tiles) paint(canvas, tile);
    return canvas;
}

}  // namespace tarvel::bake
