/*
 * Rasterises a glyph when it is first asked for at a size step and remembers where it lies. A
 * lookup that misses finds room on the current shelf, a new shelf or a new page, draws the
 * coverage there, and records the texels with the matching rectangle in ems. Entries share
 * ownership of their pages, so a full page lives on after another takes its place.
 */
#include "engine/render/GlyphAtlas.h"

#include <cmath>
#include <utility>

namespace tarvel {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 3;
constexpr int kMargin = 1;
constexpr int kSmallestStep = 8;  // 16 pixels
constexpr int kLargestStep = 17;  // 362 pixels

}  // namespace

int GlyphAtlas::sizeStepFor(float emPixels) {
    // Small text is rasterised at up to twice its size and filtered down, which keeps it crisp wherever it
    // falls between pixels. Large text does not need that.
    const float wanted = emPixels < 90 ? emPixels * std::sqrt(2.0f) : std::max(emPixels, 128.0f);
    // An em of 20 pixels wants 28.3, whose step of 9.6 rounds up to 10, which is 32 pixels.
    return static_cast<int>(std::clamp<float>(std::ceil(2 * std::log2(wanted)), kSmallestStep, kLargestStep));
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(const Font& font, int index, int sizeStep) {
    // The empty entry goes in first, so a glyph too large for a page stays empty and is not tried
    // again.
    const auto [place, isNew] = entries_.try_emplace({&font, index, sizeStep});
    if (isNew) place->second = add(font, index, std::exp2(static_cast<float>(sizeStep) / 2));
    return place->second;
}

GlyphAtlas::Entry GlyphAtlas::add(const Font& font, int index, float emPixels) {
    const Font::PixelBox box = font.pixelBox(index, emPixels);
    // The blank margin keeps neighbouring glyphs out of the filtered edge.
    const int width = box.width + 2 * kMargin;
    const int height = box.height + 2 * kMargin;
    if (width > kPageSide || height > kPageSide) return {};

    makeRoom(width, height);
    const int x = std::exchange(shelfEnd_, shelfEnd_ + width);
    const int y = page_->finishedRows;
    font.rasterise(index, emPixels, &page_->coverage[(y + kMargin) * kPageSide + x + kMargin], kPageSide);
    page_->usedRows = std::max(page_->usedRows, y + height);
    ++page_->revision;

    const auto ems = [&](int pixels) { return static_cast<float>(pixels) / emPixels; };
    const int left = box.left - kMargin;
    // The box counts downwards: a top of -20 becomes 21 above the baseline, margin included, and a
    // height of 27 then puts the bottom at -6.
    const int top = kMargin - box.top;
    return {page_,
            {ems(left), ems(top - height), ems(left + width), ems(top)},
            {static_cast<float>(x), static_cast<float>(y)},
            {static_cast<float>(width), static_cast<float>(height)}};
}

// Must run before the position is read, as it may change the shelf and the page. A new shelf
// starts below the tallest glyph so far.
void GlyphAtlas::makeRoom(int width, int height) {
    if (page_ && shelfEnd_ + width > kPageSide) {
        page_->finishedRows = page_->usedRows;
        shelfEnd_ = 0;
    }
    if (!page_ || page_->finishedRows + height > kPageSide) {
        page_ = std::make_shared<Texture>(Texture{kPageSide, kPageSide});
        page_->coverage.resize(std::size_t{kPageSide} * kPageSide);
        ++pageCount_;
        shelfEnd_ = 0;
    }
}

void GlyphAtlas::trim() {
    // Drops the entries too, so references that glyph() returned end here.
    if (pageCount_ > kMostPages) *this = {};
}

}  // namespace tarvel
