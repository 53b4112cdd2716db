#include "engine/scene/Label.h"

#include <cmath>

#include "engine/app/Services.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"

namespace tarvel {

Label* Label::create(std::string text, std::string_view font, float size, Align align) {
    auto* label = make<Label>();
    label->text_ = std::move(text);
    label->style_ = {.font = fonts().font(font), .size = size, .align = align};
    label->layOut();
    return label;
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void Label::setTextBox(Size box) {
    style_.box = box;
    layOut();
}

void Label::layOut() {
    layout_ = layOutText(text_, style_);
    setContentSize(layout_.size);
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::draw(Canvas& canvas) const {
    if (outlineWidth_ > 0) {
        // Copies of the lettering in a ring, so that the rim is as thick in every direction. They fade faster
        // than the letters, since under the letters they all overlap, and a fading label should not darken.
        constexpr int kCopies = 16;
        const float opacity = static_cast<float>(paint().a) / 255;
        const float eachCopy = opacity * opacity * opacity * opacity;
        const Color rim =
            outlineColor_.withAlpha(static_cast<std::uint8_t>(std::lround(outlineColor_.a * eachCopy)));
        for (int copy = 0; copy < kCopies; ++copy) {
            const float angle = 2 * kPi * static_cast<float>(copy) / kCopies;
            canvas.drawText(layout_, style_, rim, Vec2{std::cos(angle), std::sin(angle)} * outlineWidth_);
        }
    }
    canvas.drawText(layout_, style_, paint());
}

}  // namespace tarvel
