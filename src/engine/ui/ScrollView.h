// A view that scrolls vertically, with inertia and a bounce at both ends. It is anchored at (0, 0) until told
// otherwise. Children go into content().
#pragma once

#include "engine/ui/Scroller.h"

namespace tarvel {

class ScrollView : public Scroller {
public:
    static ScrollView* create(Size size) { return make<ScrollView>(size); }

    explicit ScrollView(Size size) : Scroller(size, {0, 1}) {}

    /// Never less than the view's own height. Shows the top of the content.
    void setContentHeight(float height);

    /// The content's y: 0 shows its bottom, and the view's height less the content's shows its top.
    float scrollPosition() const { return offset(); }
    /// Kept within that range.
    void setScrollPosition(float y);
    void jumpToTop() { setScrollPosition(lowestOffset()); }

private:
    void onReleased(float dragged, float velocity) override;
};

}  // namespace tarvel
