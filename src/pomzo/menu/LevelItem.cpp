/*
 * Builds one of three looks for a level from a Look table that the subclass supplies. Open levels
 * get a button that carries the number and any stars; a locked one is a bare picture with a
 * number, so it takes no taps. A tap goes to the owning LevelSelect, which starts the level.
 */
#include "pomzo/menu/LevelItem.h"

#include <span>

#include "pomzo/common/Widgets.h"

namespace tarvel::pomzo {

namespace {

constexpr int kStarDepth = 11;
constexpr int kNumberDepth = 70;

}  // namespace

void LevelItem::disableItem() {
    addPicture(this, {look_.lockedFrame, {0, 0}, kButtonDepth});
    addChild(initLabel(look_.lockedNumber));
}

void LevelItem::enableItemWithStar(int stars) {
    showCountStarLevel(addButton(), stars);
}

void LevelItem::showCountStarLevel(PushButton* button, int stars) const {
    // The bound also protects first(), which must not be asked for more than the array holds.
    if (stars < 1 || stars > std::ssize(look_.stars)) return;
    for (const Star& place : std::span(look_.stars).first(stars)) {
        Sprite* star = Sprite::fromFrame(look_.starFrame);
        star->setPosition(place.position);
        star->setRotation(place.rotation);
        star->setScale(starScale(*star));
        star->setGlobalZ(kStarDepth);
        button->addChildToButton(star);
    }
}

PushButton* LevelItem::addButton() {
    PushButton* button =
        addScreenButton(this, {look_.openFrame, {0, 0}, kMenuButtonPriority}, [this] { handleClickItem(); });
    button->setSwallowTouchesButton(false);  // The view behind it scrolls by the same touch.
    button->addChildToButton(initLabel(look_.openNumber));
    return button;
}

Node* LevelItem::initLabel(Vec2 position) const {
    Label* label = Label::create(std::to_string(mNumberLevel), kFont, look_.numberSize);
    label->setPosition(position);
    label->setGlobalZ(kNumberDepth);
    return label;
}

void LevelItem::handleClickItem() {
    // A drag that began on this button must not start a level. The number shown is one higher than
    // the index, so item 7 plays level 6.
    if (mSceneLevel->isEnableTouchButton()) mSceneLevel->playLevel(mNumberLevel - 1);
}

}  // namespace tarvel::pomzo
