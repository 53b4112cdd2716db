// Turns a scene into a draw list: finds what can be seen, puts it in order and lets each node draw itself.
#pragma once

#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/GlyphAtlas.h"

namespace tarvel {

class Node;

class Painter {
public:
    /// Call once before the scenes of a frame are painted.
    void beginFrame() { atlas_.trim(); }

    /// Appends to the list. `design`, in points, is stretched over `pixels`.
    void paint(const Node& scene, Size design, Size pixels, DrawList& list);

private:
    struct Item {
        const Node* node;
        Transform toPixels;
        Rect clip;
    };

    void collect(const Node& node, const Transform& parentToPixels, const Rect& clip);

    GlyphAtlas atlas_;
    std::vector<Item> items_;
    std::vector<std::pair<int, int>> order_;  // global z, then index in items_
};

}  // namespace tarvel
