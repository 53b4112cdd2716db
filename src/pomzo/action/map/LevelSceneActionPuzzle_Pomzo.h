// The level map of the action puzzles: a trail that winds upwards over pages of twenty levels, and scrolls to
// a little above the highest level won.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "pomzo/menu/LevelSelect.h"

namespace tarvel::pomzo {

class LevelSceneActionPuzzle_Pomzo : public LevelSelect {
public:
    static Scene* scene() { return Scene::with(create()); }
    static LevelSceneActionPuzzle_Pomzo* create();

    LevelSceneActionPuzzle_Pomzo() : LevelSelect(kActionMode) {}

    /// How far a level's button stands above that of level 0.
    static float getPosYWithIndexItem(int level);
    float getPosYScrollView() const { return view_->scrollPosition(); }

private:
    void loadArrCountStarLevel();
    void initScrollViewLevel();
    void initItemScrollView(int page);
    void initItem(Node* page, int level);
    void handleInitScrollView();
    void scrollToBookmark();

    void ScrollViewTouchEvent(TouchPhase phase) { guardAgainstDrag(phase, getPosYScrollView()); }
    void backMenuScene();

    std::vector<int> stars_;
    /// 0 when no level has stars.
    int highestStarred_ = 0;
    ScrollView* view_ = nullptr;
};

}  // namespace tarvel::pomzo
