// Tracel's own title menu, and the update notice built on it. The hub passes them by and opens the level
// select.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/ui/PushButton.h"

namespace tarvel::tracel {

class MenuScene_Tracel : public Layer {
public:
    static Scene* scene() { return Scene::with(create()); }
    static MenuScene_Tracel* create();

    static Scene* sceneUpdateGame() { return Scene::with(createUpdateGame()); }
    static MenuScene_Tracel* createUpdateGame();

    void callbackShareGame();

private:
    void initScene();
    PushButton* addButton(const ButtonLayout& layout, void (MenuScene_Tracel::*action)());

    void onEnter() override;
    void onKeyReleased(Key key) override;

    void callbackPlayGame();
    void callbackTopScore();
    void callbackRateGame();
    void callbackSoundGame();
};

}  // namespace tarvel::tracel
