/*
 * Crops frames to their visible part, looks for the cheapest texture size that holds them all,
 * then copies each crop in and records where it went. Frames, boxes and cells run in parallel: one
 * index means the same frame in all three, which works because stb_rect_pack hands the rectangles
 * back in the order given. Boxes are in pixels and cells in blocks, and the last two steps convert
 * between them.
 */
#include "bake/art/Sheet.h"

#include <stb_rect_pack.h>
#include <algorithm>

#include "bake/art/Picture.h"

namespace tarvel::bake {
namespace {

constexpr int kBlock = 4;  // Packing counts in blocks of this many pixels; the extruded border is one block.
// Clear pixels kept around the visible ones, where the image has them.
constexpr int kClearMargin = 2;
constexpr int kMostBlocks = kLargestSide / kBlock;

struct Box {
    int x, y, width, height;
};

// Finds the bounds of the pixels that are not fully clear, widens them by the margin and cuts them
// to the image. If column 1 of a 10-pixel row is the one visible, left goes from -1 to 0 and right
// is 4, so the box is 4 wide.
Box trim(const Image& image) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            left = std::min(left, x - kClearMargin);
            top = std::min(top, y - kClearMargin);
            right = std::max(right, x + 1 + kClearMargin);
            bottom = std::max(bottom, y + 1 + kClearMargin);
        }
    }
    // A visible pixel makes right at least 3, so 0 means a clear image. One pixel is kept because
    // fillCell needs a box that is not empty.
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, image.width) - left, std::min(bottom, image.height) - top};
}

// Rounds up to whole blocks and adds a border block on both sides: 9 pixels need 3 + 2 = 5 blocks.
int blocksFor(int pixels) {
    return (pixels + kBlock - 1) / kBlock + 2;
}

struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    /// The area, and a little for the perimeter so that a square wins over a strip.
    int cost() const { return width * height + 4 * (width + height); }
};

// Takes the cells by value, since the packer writes positions into them and each width must start
// afresh.
std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int width) {
    stbrp_context context;
    // With a node for each unit of width, the packer can place cells without rounding their widths
    // up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width, kMostBlocks, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;
    // The layout is measured by what the cells reach, which may be less than the width and height
    // on offer.
    Layout layout{std::move(cells)};
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<Box>& boxes) {
    std::vector<stbrp_rect> cells;
    for (const Box& box : boxes) cells.push_back({.w = blocksFor(box.width), .h = blocksFor(box.height)});
    std::optional<Layout> best;
    // Tries widths from the largest down, two blocks at a time. On equal cost the earlier layout
    // stays.
    for (int width = kMostBlocks; width > 0; width -= 2) {
        auto layout = layOut(cells, width);
        if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
    }
    return best;
}

// Clamping repeats the crop's edge into the border and the rounding. For a box 9 wide in a cell of
// 20 pixels, x from 0 to 3 reads column 0, 4 to 12 the crop itself, and 13 to 19 column 8.
void fillCell(Image& texture, const stbrp_rect& cell, const Image& image, const Box& box) {
    for (int y = 0; y < cell.h * kBlock; ++y) {
        for (int x = 0; x < cell.w * kBlock; ++x) {
            texture.at(cell.x * kBlock + x, cell.y * kBlock + y) =
                image.at(box.x + std::clamp(x - kBlock, 0, box.width - 1),
                         box.y + std::clamp(y - kBlock, 0, box.height - 1));
        }
    }
}

// The position skips the border block, so a cell at block 5 is described at pixel 24. The offsets
// and the source size let a reader put the crop back where it stood in the full image.
ValueMap describe(const stbrp_rect& cell, const Image& image, const Box& box) {
    return {{"x", (cell.x + 1) * kBlock}, {"y", (cell.y + 1) * kBlock},
            {"width", box.width},         {"height", box.height},
            {"offsetX", box.x},           {"offsetY", box.y},
            {"sourceWidth", image.width}, {"sourceHeight", image.height}};
}

}  // namespace

std::optional<Sheet> packSheet(const std::vector<Frame>& frames) {
    std::vector<Box> boxes;
    for (const Frame& frame : frames) boxes.push_back(trim(frame.image));
    const auto layout = smallestLayout(boxes);
    if (!layout) return std::nullopt;

    Sheet sheet{Image{layout->width * kBlock, layout->height * kBlock}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        fillCell(sheet.texture, layout->cells[i], frames[i].image, boxes[i]);
        // All names of a frame describe the same cell, so an alias costs no texture space.
        for (const std::string& name : frames[i].names)
            sheet.frames[name] = describe(layout->cells[i], frames[i].image, boxes[i]);
    }
    return sheet;
}

}  // namespace tarvel::bake
