// TrueType and OpenType fonts. Measures are in ems, with y upwards from the baseline.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

struct stbtt_fontinfo;

namespace tarvel {

class Assets;

class Font {
public:
    struct Glyph {
        int index;
        float advance;
        Rect ink;
    };

    /// In pixels from the pen, with y downwards.
    struct PixelBox {
        int left, top, width, height;
    };

    /// None when the bytes are no font.
    static std::shared_ptr<const Font> from(std::string bytes);

    explicit Font(std::string bytes);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float lineHeight() const { return lineHeight_; }
    float capHeight() const { return glyph(U'H').ink.top; }
    const Glyph& glyph(char32_t character) const;
    float kerning(int leftIndex, int rightIndex) const;

    PixelBox pixelBox(int index, float emPixels) const;
    /// Writes the coverage of that box into rows that lie `stride` bytes apart.
    void rasterise(int index, float emPixels, std::uint8_t* pixels, int stride) const;

private:
    std::string bytes_;
    std::unique_ptr<stbtt_fontinfo> face_;
    float emsPerUnit_ = 0;
    float lineHeight_ = 0;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

/// Keeps every font that has been asked for.
class FontCache {
public:
    explicit FontCache(Assets& assets) : assets_(assets) {}

    /// A missing font is reported, and none is returned.
    std::shared_ptr<const Font> font(std::string_view path);

private:
    Assets& assets_;
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;
};

}  // namespace tarvel
