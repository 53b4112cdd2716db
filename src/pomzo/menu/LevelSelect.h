// What the two level selects share: a tap on an open level plays it, unless the touch dragged the levels.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/PagedView.h"
#include "pomzo/menu/Modes.h"

namespace tarvel::pomzo {

class LevelSelect : public Layer {
public:
    /// In a paged view.
    static constexpr int kLevelsPerPage = 30;

    bool isEnableTouchButton() const { return mIsEnableTouchButton; }
    /// `level` is counted from 0.
    void playLevel(int level);

protected:
    explicit LevelSelect(const Mode& mode);

    /// For the view's touch handler. `scrolled` is the content's position along its axis.
    void guardAgainstDrag(TouchPhase phase, float scrolled);
    static void fadeToMenu();

    // For a select that shows its levels in a paged view: the view, its caption and its two handlers.
    void pageViewEvent();
    void pageTouchEvent(TouchPhase phase) { guardAgainstDrag(phase, mPageViewLevel->scrollPosition()); }

    PagedView* mPageViewLevel = nullptr;
    Label* mLabelPage = nullptr;

private:
    const Mode& mode_;
    bool mIsEnableTouchButton = true;
    float mPosStartTouch = 0;
};

}  // namespace tarvel::pomzo
