// The two pages that explain Dubbla before the first game. The second has the button that starts it.
#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PagedView.h"
#include "shell/ui/PushButton.h"

namespace tarvel::dubbla {

class PopupTutorial_Dubbla : public Layer {
public:
    static Scene* scenePopup() { return Scene::with(createPopup()); }
    /// Also hides the banner advertisement.
    static PopupTutorial_Dubbla* createPopup();

private:
    void initScene();
    void addPages();
    void addCaption();
    Sprite* addDot(Vec2 position, Color color, int depth);

    /// Brings the caption, the marker and the button in line with the page.
    void pageViewEvent();
    void callBackStartGame();

    PagedView* pageView_ = nullptr;
    std::array<Label*, 3> captionLines_{};
    Sprite* marker_ = nullptr;
    MButton_Dubbla* startButton_ = nullptr;
    bool started_ = false;
};

}  // namespace tarvel::dubbla
