/*
 * Creates labels, pictures and backgrounds as children of the node it is given, and moves nodes in
 * and out of use.
 */
#include "tracel/Style.h"

#include "engine/scene/ColorLayer.h"

namespace tarvel::tracel {

Label* addText(Node& parent, std::string text, const Lettering& lettering) {
    Label* label = Label::create(std::move(text), lettering.font, lettering.size, lettering.align);
    // The anchor puts the text's own edge at the position; centred text keeps the anchor it was
    // created with.
    if (lettering.align == Align::Left) label->setAnchor({0, 0.5f});
    if (lettering.align == Align::Right) label->setAnchor({1, 0.5f});
    label->setColor(lettering.color);
    label->setGlobalZ(lettering.globalZ);
    return parent.addChildAt(label, lettering.position);
}

Sprite* addPicture(Node& parent, std::string_view frame, Vec2 position, int globalZ, float scale) {
    Sprite* sprite = parent.addChildAt(Sprite::fromFrame(frame), position);
    sprite->setGlobalZ(globalZ);
    sprite->setScale(scale);
    return sprite;
}

void addPaper(Node& screen) {
    // At -1 it lies behind siblings added at 0.
    screen.addChild(ColorLayer::create(kWhite), -1);
}

void setInUse(Node& node, bool inUse) {
    node.setVisible(inUse);
    node.setPosition(inUse ? Vec2{} : kOffScreen);
}

}  // namespace tarvel::tracel
