// Dubbla's first screen, on which the player picks a size of board and starts.
#pragma once

#include "dubbla/BoardSize.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace tarvel::dubbla {

class SceneTypeBoardGame_Dubbla : public Layer {
public:
    /// Also hides the banner advertisement.
    static Scene* scene();
    static SceneTypeBoardGame_Dubbla* createScene();

private:
    using Handler = void (SceneTypeBoardGame_Dubbla::*)();

    void initScene();
    void addArrow(const char* frame, float x, Handler handler);
    void addMenuButton(const char* frame, float y, Handler handler);
    void handleMoveLogo();
    void stepThroughSizes(int step);

    void callBackNext() { stepThroughSizes(1); }
    void callBackPrevious() { stepThroughSizes(-1); }
    void callBackStartGame();
    void callbackTopScore();
    void callbackQuitGame();

    Sprite* spriteLogo = nullptr;
    Label* labelTypeBoard = nullptr;
    const BoardSize* typeBoardGame = &kBoardSizes.front();
    bool isEnableStart = true;
};

}  // namespace tarvel::dubbla
