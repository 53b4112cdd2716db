/*
 * Lays pages out in a horizontal strip and springs to one of them after each drag. currentPage_
 * changes as soon as a spring starts, while restingPage_ keeps the page last rested on, and
 * comparing them at rest decides whether a turn is reported.
 */
#include "engine/ui/PagedView.h"

namespace tarvel {
namespace {

constexpr float kFlickSpeed = 300;  // points a second
constexpr float kShortestFlick = 20;
constexpr float kUsualThreshold = 1.0f / 3;  // of a page

}  // namespace

PagedView::PagedView(Size size) : Scroller(size, {1, 0}), threshold_(size.width * kUsualThreshold) {}

Node* PagedView::addPage() {
    const Size size = contentSize();
    const float left = size.width * static_cast<float>(pageCount());
    // In a view 300 wide the third page lands at x = 600.
    Node* page = content()->addChildAt(Node::create(), {left, 0});
    page->setContentSize(size);
    content()->setContentSize({left + size.width, size.height});
    return page;
}

void PagedView::scrollToPage(int page) {
    if (page >= 0 && page < pageCount()) springToPage(page, 0);
}

void PagedView::springToPage(int page, float velocity) {
    currentPage_ = page;
    springTo(-contentSize().width * static_cast<float>(page), velocity);
}

void PagedView::onGrabbed() {
    // A touch in the middle of a scroll must not swallow the turn that is still to be reported.
    if (!isMoving()) restingPage_ = currentPage_;
}

void PagedView::onReleased(float dragged, float velocity) {
    const bool flicked = std::abs(velocity) > kFlickSpeed;
    // A flick must go the same way as the drag and cover a short distance; a slow drag has to
    // reach the threshold, 100 points by default for a width of 300.
    const bool turns =
        flicked ? velocity * dragged > 0 && std::abs(dragged) >= std::min(kShortestFlick, threshold_)
                : std::abs(dragged) >= threshold_;
    // Dragging left, a negative distance, leads to the next page. The clamp makes a drag past
    // either end spring back.
    const int page = currentPage_ + (!turns ? 0 : dragged < 0 ? 1 : -1);
    springToPage(std::clamp(page, 0, std::max(0, pageCount() - 1)), velocity);
}

void PagedView::onRested() {
    // The exchange records the new resting page even when no handler is set.
    if (std::exchange(restingPage_, currentPage_) != currentPage_ && turnHandler_) turnHandler_();
}

}  // namespace tarvel
