#include "engine/ui/ScrollView.h"

namespace tarvel {
namespace {

/// A finger that has hardly moved throws nothing.
constexpr float kShortestThrow = 8;

}  // namespace

void ScrollView::setContentHeight(float height) {
    content()->setContentSize({contentSize().width, std::max(height, contentSize().height)});
    jumpToTop();
}

void ScrollView::setScrollPosition(float y) {
    jumpTo(std::isnan(y) ? 0 : clampOffset(y));
}

void ScrollView::onReleased(float dragged, float velocity) {
    coast(std::abs(dragged) < kShortestThrow ? 0 : velocity);
}

}  // namespace tarvel
