/*
 * Each helper creates a node, attaches it to the parent, applies its layout and returns it, so
 * that a caller can go on adjusting it.
 */
#include "pomzo/common/Widgets.h"

namespace tarvel::pomzo {

Sprite* addPicture(Node* parent, const PictureLayout& layout) {
    Sprite* sprite = parent->addChildAt(Sprite::fromFrame(layout.frame), layout.position);
    sprite->setGlobalZ(layout.depth);
    sprite->setScale(layout.scale.x, layout.scale.y);
    sprite->setAnchor(layout.anchor);
    return sprite;
}

Sprite* addBackground(Node* parent, std::string_view file) {
    return parent->addChildAt(Sprite::fromFile(file), kScreenCentre, -1);
}

// Sets no anchor. A caller that needs another one sets it on the returned label, as the level
// select does for its page number.
Label* addText(Node* parent, std::string text, float size, Vec2 position, int depth, Color colour) {
    Label* label = parent->addChildAt(Label::create(std::move(text), kFont, size), position);
    label->setGlobalZ(depth);
    label->setColor(colour);
    return label;
}

MButton_Pomzo* addScreenButton(Node* parent, const ButtonLayout& layout, PushButton::Callback callback) {
    MButton_Pomzo* button = MButton_Pomzo::addTo(parent, layout, std::move(callback));
    button->setGlobalZOrderButton(kButtonDepth);
    return button;
}

}  // namespace tarvel::pomzo
