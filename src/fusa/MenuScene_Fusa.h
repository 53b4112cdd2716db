// Fusa's own title screen. The hub does not open it: it goes straight to the tutorial or the game.
#pragma once

#include "fusa/Screen_Fusa.h"

namespace tarvel::fusa {

class MenuScene_Fusa : public Screen_Fusa {
public:
    static Scene* scene();
    /// Nothing but the popup that asks for an update.
    static Scene* sceneUpdateGame();

private:
    static MenuScene_Fusa* create();
    static MenuScene_Fusa* createUpdateGame();

    void initScene();
    void onKeyReleased(Key key) override;

    void callbackStartGame();
    void callbackQuitGame();

    bool started_ = false;
};

}  // namespace tarvel::fusa
