// The classic level select: pages of thirty buttons that the player swipes through.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "pomzo/menu/LevelSelect.h"

namespace tarvel::pomzo {

class LevelScene_Pomzo : public LevelSelect {
public:
    static Scene* scene() { return Scene::with(create()); }
    static LevelScene_Pomzo* create();

    LevelScene_Pomzo() : LevelSelect(kClassicMode) {}

private:
    void loadArrCountStarLevel();
    void initScene();
    void addPages();
    /// `reached` opens a level that has no stars.
    void addLevel(Node* page, int level, bool reached);

    void backMenuScene() { fadeToMenu(); }

    std::vector<int> mArrCountStarLevel;
};

}  // namespace tarvel::pomzo
