/*
 * Gives Fusa's screens their common background, key listening and popup check, and the half-second
 * change of scene.
 */
#include "fusa/Screen_Fusa.h"

#include "engine/app/Services.h"
#include "engine/scene/Sprite.h"
#include "fusa/PopupLayer_Fusa.h"

namespace tarvel::fusa {

void fadeToScene(Scene* scene) {
    director().replaceScene(scene, 0.5f);
}

void Screen_Fusa::addBackground(std::string_view file) {
    addChild(Sprite::fromFile(file), -10)->setAnchor({0, 0});
}

bool Screen_Fusa::hasPopup() const {
    // Popups of all types carry this one tag, so a single lookup is enough.
    return childWithTag(PopupLayer_Fusa::kTag) != nullptr;
}

void Screen_Fusa::onEnter() {
    listenToKeys(-20);
}

}  // namespace tarvel::fusa
