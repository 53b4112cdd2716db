/*
 * Gathers capsules and a box around them, then draws them in the order they were added.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/Canvas.h"

namespace tarvel {

void ShapeNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
    const Size end{2 * radius, 2 * radius};
    const Rect area = Rect::around(from, end).united(Rect::around(to, end));
    // The first shape replaces the area, so the default rectangle takes no part in the union.
    area_ = shapes_.empty() ? area : area_.united(area);
    shapes_.push_back({from, to, radius, color});
}

void ShapeNode::clear() {
    shapes_.clear();
    area_ = {};
}

void ShapeNode::draw(Canvas& canvas) const {
    for (const Shape& shape : shapes_) {
        // Alpha 128 at opacity 128 gives 64.
        const auto alpha = static_cast<std::uint8_t>(shape.color.a * opacity() / 255);
        canvas.fillCapsule(shape.from, shape.to, shape.radius, shape.color.withAlpha(alpha));
    }
}

}  // namespace tarvel
