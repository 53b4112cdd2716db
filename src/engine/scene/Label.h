// A text in a TrueType font, anchored at its centre and white unless it is given a colour. Its content size
// is that of its lines, or of its text box when it has one.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace tarvel {

class Label : public Node {
public:
    /// `font` is an asset path and `size` the em size in points. Alignment shows only between several lines
    /// or inside a text box.
    static Label* create(std::string text, std::string_view font, float size, Align align = Align::Centre);

    Label() { setAnchor({0.5f, 0.5f}); }

    const std::string& text() const { return text_; }
    void setText(std::string text);

    float fontSize() const { return style_.size; }
    void setFontSize(float size);

    /// Lines wrap at the box's width and are centred on its height.
    void setTextBox(Size box);

    /// A rim of that colour around the lettering, `width` points wide, which fades with the label. What lies
    /// behind the label shows between the letters.
    void setOutline(Color color, float width);

    void draw(Canvas& canvas) const override;
    /// The box around the lettering.
    Rect drawnArea() const override { return layout_.ink; }

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Color outlineColor_;
    float outlineWidth_ = 0;
};

}  // namespace tarvel
