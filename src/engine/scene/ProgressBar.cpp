/*
 * Shows a picture from its left edge up to a percentage of the content width.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/render/Canvas.h"
#include "engine/render/Picture.h"

namespace tarvel {

ProgressBar* ProgressBar::create(std::string_view frame) {
    auto* bar = make<ProgressBar>();
    bar->setFrame(frame);
    return bar;
}

void ProgressBar::setPercentage(float percentage) {
    // Negative values and NaN both fail the comparison and become 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

Rect ProgressBar::drawnArea() const {
    return {0, 0, contentSize().width * percentage_ / 100, contentSize().height};
}

void ProgressBar::draw(Canvas& canvas) const {
    // Clear margins count towards the percentage: at 25 of a 200-point width, an area starting at
    // 10 shows 40 points.
    if (picture()) canvas.drawPicture(*picture(), picture()->area.intersection(drawnArea()), paint());
}

}  // namespace tarvel
