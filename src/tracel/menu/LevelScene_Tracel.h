// Tracel's first screen: the list of packs and, in its place, the stage grid of the pack that is opened.
#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace tarvel::tracel {

class Itemlevel_Tracel;

class LevelScene_Tracel : public Layer {
public:
    /// `pack` counts from 0, and matters only with `showGrid`.
    static Scene* scene(bool showGrid, int pack) { return Scene::with(create(showGrid, pack)); }
    static LevelScene_Tracel* create(bool showGrid, int pack);

    void handleLoadStageInLevelPack(int pack);
    /// False while the finger that is down has dragged a list.
    bool isEnableTouchButton() const { return isTouchEnabled_; }

    float getPosYScrollView() const { return packList_->scrollPosition(); }
    /// How far along a map of stages, 20 to a page, the stage lies; 0 while the rows have no offsets.
    float getPosYWithIndexItem(int index) const;

private:
    void initLevelScene();
    void addTopBar();
    ScrollView* addList(float height, float contentHeight);
    void initLayerMainLevel();
    void initItemMainLevel(Vec2 position, int pack, Node& parent);
    void initLayerIemLevelPlayGame();
    void initItemLevelPlayGame(Vec2 position, int stage, Node& parent);

    void showList(bool grid);
    void setTextTopBar(bool packList);
    void backMenuScene();
    /// The bar only keeps touches from the buttons that have scrolled under it.
    void callbackTopbar() {}

    void ScrollViewTouchEventMainItem(TouchPhase phase) { filterDrag(*packList_, phase); }
    void ScrollViewTouchEventItemPlay(TouchPhase phase) { filterDrag(*stageGrid_, phase); }
    void filterDrag(const ScrollView& list, TouchPhase phase);

    std::vector<int> packStates_;
    std::vector<int> solvedCounts_;

    ScrollView* packList_ = nullptr;
    ScrollView* stageGrid_ = nullptr;
    Label* title_ = nullptr;
    std::vector<Itemlevel_Tracel*> stageItems_;
    std::vector<float> rowOffsets_;

    bool isGridShown_ = false;
    bool isLeaving_ = false;
    bool isTouchEnabled_ = true;
    float dragStartY_ = 0;
};

}  // namespace tarvel::tracel
