// A free drawing in straight strokes, on any scale, and the figure that it makes on the board.
#pragma once

#include <functional>
#include <vector>

#include "levels/tracel/Segment.h"
#include "levels/tracel/Symmetry.h"

namespace tarvel::tracel {

class Sketch {
public:
    /// Joins the points in order, once for each map of the symmetry.
    void draw(const std::vector<Vec2>& points, const Symmetry& symmetry = turns(1));

    /// Strokes cross without a dot; this puts one on each crossing, so far, that `wanted` accepts.
    void pinCrossings(const std::function<bool(Vec2)>& wanted);

    /// As large as the board allows, and centred. A stroke is cut at every dot that it runs through, strokes
    /// that overlap become one, and a dot that merely interrupts a straight line is dropped.
    Figure figure() const;

private:
    void addPoint(Vec2 point);

    std::vector<Vec2> points_;
    std::vector<Segment> strokes_;
};

}  // namespace tarvel::tracel
