// Pomzo's entry screen: a button for each mode, and the way back to the hub.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "pomzo/menu/Modes.h"

namespace tarvel::pomzo {

class MenuScene_Pomzo : public Layer {
public:
    static Scene* scene() { return Scene::with(create()); }
    static MenuScene_Pomzo* create();

    /// A bare screen with the update popup.
    static Scene* sceneUpdateGame() { return Scene::with(createUpdateGame()); }
    static MenuScene_Pomzo* createUpdateGame();

    // No button is bound to these at present.
    void callbackRateGame();
    void callbackTopScore();
    void callbackQuitGame();

private:
    void initScene();
    void callbackClassicGame() { startMode(kClassicMode); }
    void callbackPuzzleGame() { startMode(kActionMode); }
    void callbackSurvivalGame() { startMode(kSurvivalMode); }
    void callbackMenuGame();
    void startMode(const Mode& mode);

    bool mIsChangeScene = false;
};

}  // namespace tarvel::pomzo
