// The first-play tutorial: three prepared puzzles, each solved by dragging one shape where a hand shows.
#pragma once

#include "engine/scene/Scene.h"
#include "zirna/scenes/BoardScene_Zirna.h"
#include "zirna/scenes/TutorialSteps.h"

namespace tarvel::zirna {

// Keeps one set of nodes for all steps, with `stepIndex_` deciding what they show.
class TutorialScene_Zirna : public BoardScene_Zirna {
public:
    static Scene* createScene();

    TutorialScene_Zirna();

private:
    // The index is raised only while a further step exists, so it stays inside the array.
    const TutorialStep& step() const { return kTutorialSteps[stepIndex_]; }

    void initScene();
    void initTutorial();
    void pointOutTarget();
    void runActionHandHelp();
    void stopActionHandHelp();
    void hanldeFinishTutorial();

    // Since any other cell is refused, `onDropped` need not check where the shape landed.
    bool allowsDropAt(Cell pivot) const override { return pivot == step().pivot; }
    void onPickedUp() override { stopActionHandHelp(); }
    void onReturned() override { runActionHandHelp(); }
    void onDropped(const Drop& drop) override;

    std::size_t stepIndex_ = 0;
    // These four are null until `initScene` has run.
    Sprite* hand_ = nullptr;
    Sprite* circle_ = nullptr;
    Sprite* targetFrame_ = nullptr;
    Node* masks_ = nullptr;
};

}  // namespace tarvel::zirna
