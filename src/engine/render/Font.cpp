/*
 * Reads fonts through stb_truetype and gives their measures in ems and their glyphs as coverage
 * bitmaps. The constructor checks the tables and sets the scale; a scale left at zero marks a
 * failure, which Font::from turns into a null pointer. The other methods rely on that scale and on
 * an initialised face, so they need a font that passed. FontCache loads by path and shares the
 * results.
 */
#include "engine/render/Font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/storage/Assets.h"
#include "engine/storage/File.h"

namespace tarvel {
namespace {

/// The rasteriser trusts the table directory, so a file that is cut short must not reach it.
bool hasWholeTables(std::string_view bytes) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kRecord = 16;
    // Numbers in the file are big-endian.
    const auto number = [&](std::size_t at, std::size_t length) {
        std::size_t value = 0;
        for (const char byte : bytes.substr(at, length))
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    if (bytes.size() < kHeader) return false;
    // Ten tables put the end of the directory at 12 + 10 * 16 = 172 bytes.
    const std::size_t end = kHeader + number(4, 2) * kRecord;
    if (end > bytes.size()) return false;
    for (std::size_t record = kHeader; record < end; record += kRecord) {
        if (number(record + 8, 4) + number(record + 12, 4) > bytes.size()) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const Font> Font::from(std::string bytes) {
    auto font = std::make_shared<Font>(std::move(bytes));
    return font->emsPerUnit_ > 0 ? font : nullptr;
}

Font::Font(std::string bytes) : bytes_(std::move(bytes)), face_(std::make_unique<stbtt_fontinfo>()) {
    // The face keeps a pointer to this buffer, so the address is taken after the move into bytes_,
    // which must then stay unchanged while the face is in use.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    if (!hasWholeTables(bytes_) || !stbtt_InitFont(face_.get(), data, 0)) return;
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(face_.get(), 1);

    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(face_.get(), &ascent, &descent, &gap);
    // The descent is negative below the baseline: 800, -200 and 90 units at 1000 an em make 1.09.
    lineHeight_ = static_cast<float>(ascent - descent + gap) * emsPerUnit_;
}

// Defined here, where stbtt_fontinfo is complete, as unique_ptr needs in order to delete it.
Font::~Font() = default;

// Each character is measured once. An unordered_map does not move its elements when it grows, so
// the reference lasts as long as the font. A character that the font lacks gets index 0.
const Font::Glyph& Font::glyph(char32_t character) const {
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;

    const int index = stbtt_FindGlyphIndex(face_.get(), static_cast<int>(character));
    int advance = 0;
    int box[4] = {};
    stbtt_GetGlyphHMetrics(face_.get(), index, &advance, nullptr);
    stbtt_GetGlyphBox(face_.get(), index, &box[0], &box[1], &box[2], &box[3]);
    const auto ems = [this](int units) { return static_cast<float>(units) * emsPerUnit_; };
    return glyphs_[character] = {index, ems(advance), {ems(box[0]), ems(box[1]), ems(box[2]), ems(box[3])}};
}

float Font::kerning(int leftIndex, int rightIndex) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(face_.get(), leftIndex, rightIndex)) * emsPerUnit_;
}

Font::PixelBox Font::pixelBox(int index, float emPixels) const {
    const float scale = emPixels * emsPerUnit_;
    int box[4] = {};
    stbtt_GetGlyphBitmapBox(face_.get(), index, scale, scale, &box[0], &box[1], &box[2], &box[3]);
    return {box[0], box[1], box[2] - box[0], box[3] - box[1]};
}

// Draws the box that pixelBox gives for the same arguments, so `pixels` must have room for its
// rows and columns.
void Font::rasterise(int index, float emPixels, std::uint8_t* pixels, int stride) const {
    const float scale = emPixels * emsPerUnit_;
    const PixelBox box = pixelBox(index, emPixels);
    stbtt_MakeGlyphBitmap(face_.get(), pixels, box.width, box.height, stride, scale, scale, index);
}

std::shared_ptr<const Font> FontCache::font(std::string_view path) {
    if (const auto known = fonts_.find(path); known != fonts_.end()) return known->second;
    // An unreadable file becomes empty bytes, which fail the table check. Failures are not kept,
    // so the next request tries the file again.
    auto font = Font::from(readFile(assets_.pathOf(path)).value_or(""));
    if (font) {
        fonts_.emplace(path, font);
    } else {
        assets_.reportMissing("font", path);
    }
    return font;
}

}  // namespace tarvel
