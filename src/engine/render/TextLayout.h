// Where the glyphs of a text go.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tarvel {

class Font;

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::shared_ptr<const Font> font;  // none when the file is missing
    float size = 0;
    Align align = Align::Centre;
    Size box;  // zero for no text box
};

struct TextLayout {
    struct Glyph {
        int index;
        Vec2 pen;  // on the baseline
    };

    std::vector<Glyph> glyphs;
    Size size;
    Rect ink;
};

TextLayout layOutText(std::string_view utf8, const TextStyle& style);

}  // namespace tarvel
