// Pages side by side, each of the view's size, that snap into place after a swipe. It is anchored at (0, 0)
// until told otherwise.
#pragma once

#include "engine/ui/Scroller.h"

namespace tarvel {

class PagedView : public Scroller {
public:
    static PagedView* create(Size size) { return make<PagedView>(size); }

    explicit PagedView(Size size);

    /// Appends an empty page and returns it.
    Node* addPage();
    int pageCount() const { return static_cast<int>(content()->children().size()); }

    /// The page that shows, or that the view is on its way to.
    int currentPage() const { return currentPage_; }
    /// The x of the strip of pages.
    float scrollPosition() const { return offset(); }

    /// Does nothing for a page that does not exist.
    void scrollToPage(int page);

    /// How far a slow drag must go to turn the page. A flick turns it too.
    void setScrollThreshold(float points) { threshold_ = points; }

    /// Called when a scroll comes to rest on another page than the one on which the last touch found the view
    /// resting; before any touch, whenever a scroll comes to rest.
    void setPageTurnHandler(std::function<void()> handler) { turnHandler_ = std::move(handler); }

private:
    void onGrabbed() override;
    void onReleased(float dragged, float velocity) override;
    void onRested() override;
    void springToPage(int page, float velocity);

    int currentPage_ = 0;
    std::optional<int> restingPage_;
    float threshold_;
    std::function<void()> turnHandler_;
};

}  // namespace tarvel
