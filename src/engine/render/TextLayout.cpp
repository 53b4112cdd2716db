#include "engine/render/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"

namespace tarvel {
namespace {

using Line = std::u32string_view;

/// Calls `place(glyph, x)` for each character, and returns the line's width. Both are in ems.
template <class Place>
float walk(Line line, const Font& font, Place place) {
    float x = 0;
    const Font::Glyph* previous = nullptr;
    for (const char32_t character : line) {
        const Font::Glyph& glyph = font.glyph(character);
        if (previous) x += font.kerning(previous->index, glyph.index);
        place(glyph, x);
        x += glyph.advance;
        previous = &glyph;
    }
    return x;
}

float widthOf(Line line, const TextStyle& style) {
    return walk(line, *style.font, [](const Font::Glyph&, float) {}) * style.size;
}

/// Breaks at line feeds and, in a text box, at spaces. A word wider than the box stays whole.
std::vector<Line> breakLines(Line text, const TextStyle& style) {
    std::vector<Line> lines;
    while (true) {
        Line line = text.substr(0, text.find(U'\n'));
        while (style.box.width > 0 && line.find(U' ') != Line::npos &&
               widthOf(line, style) > style.box.width) {
            line = line.substr(0, line.rfind(U' '));
        }
        lines.push_back(line);
        if (line.size() == text.size()) return lines;
        text.remove_prefix(line.size() + 1);
    }
}

}  // namespace

TextLayout layOutText(std::string_view utf8, const TextStyle& style) {
    TextLayout layout{.size = style.box};
    if (!style.font || utf8.empty()) return layout;

    const std::u32string text = decodeUtf8(utf8);
    const std::vector<Line> lines = breakLines(text, style);
    const float lineHeight = style.font->lineHeight() * style.size;
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    if (style.box.height == 0) layout.size.height = textHeight;
    if (style.box.width == 0) {
        for (const Line line : lines) layout.size.width = std::max(layout.size.width, widthOf(line, style));
    }

    // Capitals and digits are centred in their line, whatever room the font leaves for accents and tails, so
    // a label anchored at its centre looks centred.
    float baseline =
        (layout.size.height + textHeight - lineHeight - style.font->capHeight() * style.size) / 2;
    for (const Line line : lines) {
        const float spare = layout.size.width - widthOf(line, style);
        const float left = style.align == Align::Left ? 0 : style.align == Align::Centre ? spare / 2 : spare;
        walk(line, *style.font, [&](const Font::Glyph& glyph, float x) {
            if (glyph.ink.empty()) return;
            const Vec2 pen{left + x * style.size, baseline};
            const Rect ink = Transform{{style.size, 0}, {0, style.size}, pen}.apply(glyph.ink);
            layout.ink = layout.glyphs.empty() ? ink : layout.ink.united(ink);
            layout.glyphs.push_back({glyph.index, pen});
        });
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace tarvel
