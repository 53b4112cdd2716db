// What every screen of Fusa has: a background picture, a key listener, and a way to the next screen.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace tarvel::fusa {

/// Replaces the running scene through the game's cross-fade.
void fadeToScene(Scene* scene);

class Screen_Fusa : public Layer {
protected:
    void addBackground(std::string_view file);
    bool hasPopup() const;

    void onEnter() override;
};

}  // namespace tarvel::fusa
