#include "engine/scene/Label.h"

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

void Label::draw(Canvas& canvas) const {
    canvas.drawText(layout_, style_, paint());
}

}  // namespace tarvel
