/*
 * Supplies the building blocks of a popup and decides which of several overlays on one parent is
 * seen. The helpers draw on the panel, so addFrame has to run before the others. Entering and
 * leaving both lead to showNewest, which moves overlays on and off the screen rather than removing
 * them.
 */
#include "tracel/popups/Overlay.h"

#include "tracel/Style.h"

namespace tarvel::tracel {

void Overlay::addFrame() {
    addDimLayer(50);
    addPanel();
}

void Overlay::addBoard(float stretch, float y) {
    addPicture(*panel(), "board_PauseGame.png", {4, y}, kBoardZ)->setScaleY(stretch);
}

void Overlay::addTitle(std::string text, float y) {
    addText(*panel(), std::move(text), {{0, y}, 50, kContentZ, {51, 51, 51}});
}

void Overlay::addMessage(std::string text, float y, float size) {
    addText(*panel(), std::move(text), {{0, y}, size, kContentZ, {136, 136, 136}});
}

void Overlay::addTextButton(const TextButton& layout, PushButton::Callback action) {
    const Vec2 position{0, layout.y};
    auto* button =
        MButton_Tracel::addTo(panel(), {"button_empty.png", position, priority(), 1, 1}, std::move(action));
    button->setGlobalZOrderButton(kContentZ);
    button->setEnableTouchOpacity(true);
    button->setColorButton(layout.tint);
    // The caption is a separate text one z step above the button's picture; on the same step their
    // order would not be settled here.
    addText(*panel(), layout.caption,
            {.position = position, .size = layout.size, .globalZ = kContentZ + 1, .font = kButtonFont});
}

void Overlay::onEnter() {
    Popup::onEnter();
    showNewest(nullptr);
}

void Overlay::onExit() {
    // The leaving overlay can still be among its parent's children at this point, so it is passed
    // on to be left out of the choice.
    showNewest(this);
}

// All overlays use the same global z orders and touch priorities, so two on the screen would mingle.
void Overlay::showNewest(const Overlay* leaving) const {
    // Each overlay is first moved away and the last one met is brought back, so the order of the
    // parent's children decides which is newest.
    Overlay* newest = nullptr;
    for (Node* sibling : parent()->children()) {
        auto* overlay = dynamic_cast<Overlay*>(sibling);
        if (!overlay || overlay == leaving) continue;
        overlay->setPosition(kOffScreen);
        newest = overlay;
    }
    if (newest) newest->setPosition({});
}

}  // namespace tarvel::tracel
