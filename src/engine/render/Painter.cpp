/*
 * Walks the scene depth first, recording each visible node with its pixel transform and clip, then
 * draws the records ordered by global z. Both work vectors are refilled at each paint.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace tarvel {

void Painter::paint(const Node& scene, Size design, Size pixels, DrawList& list) {
    items_.clear();
    order_.clear();
    // Flips y, since the design counts upwards and pixels downwards: with 100 points over 200
    // pixels, y = 0 lands at 200 and y = 100 at 0.
    const Transform stretch{
        {pixels.width / design.width, 0}, {0, -pixels.height / design.height}, {0, pixels.height}};
    collect(scene, stretch, Rect::at({}, pixels));
    // Pairs compare by z, then by index, so equal z keeps the order of the walk without a stable
    // sort.
    std::ranges::sort(order_);

    Canvas canvas(list, atlas_);
    for (const auto& [z, index] : order_) {
        const Item& item = items_[index];
        canvas.place(item.toPixels, item.clip);
        item.node->draw(canvas);
    }
}

void Painter::collect(const Node& node, const Transform& parentToPixels, const Rect& clip) {
    if (!node.isVisible()) return;
    const Transform toPixels = parentToPixels * node.toParentTransform();
    const Rect childClip =
        node.clipsChildren() ? clip.intersection(toPixels.apply(Rect::at({}, node.contentSize()))) : clip;

    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->localZ() < 0; ++child) collect(**child, toPixels, childClip);

    // The node itself is held to its parent's clip, not childClip.
    if (node.opacity() > 0 && !toPixels.apply(node.drawnArea()).intersection(clip).empty()) {
        order_.emplace_back(node.globalZ(), static_cast<int>(items_.size()));
        items_.push_back({&node, toPixels, clip});
    }

    for (; child != children.end(); ++child) collect(**child, toPixels, childClip);
}

}  // namespace tarvel
