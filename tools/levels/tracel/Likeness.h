// Tells whether two figures look alike, however they are mirrored, turned by right angles or stretched, and
// whatever the kinds of their lines.
#pragma once

#include <vector>

#include "levels/tracel/Segment.h"

namespace tarvel::tracel {

class Silhouette {
public:
    explicit Silhouette(const Figure& figure);

    /// Whether at least this share of the larger figure's lines, from 0 to 1, is found in the other.
    bool resembles(const Silhouette& other, float share) const;
    bool isSameAs(const Silhouette& other) const { return resembles(other, 1); }

private:
    bool hasLine(const Segment& line) const;

    std::vector<Segment> lines_;  ///< Stretched to fill the square from -1 to 1.
};

}  // namespace tarvel::tracel
