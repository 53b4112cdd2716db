/*
 * Makes a list entry's button that does not swallow its touches, so a drag that begins on it can
 * still move the list.
 */
#include "tracel/menu/ListItem.h"

#include "tracel/Style.h"

namespace tarvel::tracel {

PushButton* ListItem::addButton(const char* frame, int globalZ, PushButton::Callback action) {
    auto* button = MButton_Tracel::addTo(this, {frame, {}, -100, kArtScale, kArtScale}, std::move(action));
    button->setGlobalZOrderButton(globalZ);
    button->setSwallowTouchesButton(false);
    button->setEnableTouchOpacity(true);
    return button;
}

}  // namespace tarvel::tracel
