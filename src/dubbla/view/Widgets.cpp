/*
 * Both helpers return a node for further changes: the background already belongs to the parent,
 * while a label has still to be added.
 */
#include "dubbla/view/Widgets.h"

namespace tarvel::dubbla {

Sprite* addBackground(Node& parent) {
    Sprite* paper = parent.addChild(Sprite::fromFile("Dubbla/bg_game.jpg"), kBackgroundZ);
    paper->setAnchor({0, 0});
    return paper;
}

Label* makeLabel(std::string text, float size, Color color) {
    Label* label = Label::create(std::move(text), "fonts/VavuDozi.ttf", size);
    label->setColor(color);
    return label;
}

}  // namespace tarvel::dubbla
