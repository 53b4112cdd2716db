// Glyphs rasterised at the sizes at which they are seen, packed into pages.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace tarvel {

class GlyphAtlas {
public:
    struct Entry {
        std::shared_ptr<Texture> page;
        Rect ems;  // what the glyph's quad covers, from the pen
        Vec2 topLeft;
        Size texels;
    };

    /// Sizes come in half octaves, so that a text which grows needs only a few. This is the one for an em of
    /// that many pixels on screen.
    static int sizeStepFor(float emPixels);

    const Entry& glyph(const Font& font, int index, int sizeStep);

    /// Starts afresh when too many pages have piled up. Call it between frames.
    void trim();

private:
    Entry add(const Font& font, int index, float emPixels);
    void makeRoom(int width, int height);

    std::map<std::tuple<const Font*, int, int>, Entry> entries_;
    std::shared_ptr<Texture> page_;  // the one that is being filled, shelf by shelf
    int pageCount_ = 0;
    int shelfEnd_ = 0;
};

}  // namespace tarvel
