// Zirna's own title screen, which chooses between the two modes. The hub goes straight to the classic one.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "zirna/rules/Mode.h"

namespace tarvel::zirna {

class MenuScene_Zirna : public Layer {
public:
    static Scene* scene() { return Scene::with(create()); }
    static MenuScene_Zirna* create();

    /// A screen with nothing but the popup that asks for an update.
    static Scene* sceneUpdateGame() { return Scene::with(createUpdateGame()); }
    static MenuScene_Zirna* createUpdateGame();

    // For buttons that the screen does not have at present.
    void callbackRateGame();
    void callbackTopScore();
    void callbackQuitGame();
    void callbackSoundGame();

private:
    void initScene();
    void callbackStartGame() { start(Mode::Classic); }
    void callbackStartGameSurvival() { start(Mode::Survival); }
    void start(Mode mode);

    bool hasStarted_ = false;
};

}  // namespace tarvel::zirna
