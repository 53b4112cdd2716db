// A node that shows filled circles and thick segments with round ends. They are anti-aliased at any scale and
// fade with the node.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tarvel {

class ShapeNode : public Node {
public:
    struct Shape {
        Vec2 from;
        Vec2 to;  // the same point, for a circle
        float radius;
        Color color;
    };

    static ShapeNode* create() { return make<ShapeNode>(); }

    void addCircle(Vec2 centre, float radius, Color color) { addSegment(centre, centre, radius, color); }
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    void clear();

    const std::vector<Shape>& shapes() const { return shapes_; }

    void draw(Canvas& canvas) const override;
    Rect drawnArea() const override { return area_; }

private:
    std::vector<Shape> shapes_;
    Rect area_;
};

}  // namespace tarvel
