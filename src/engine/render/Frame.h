// One picture of the screen as triangles, ready for a view to draw. Positions are in pixels, with y
// downwards.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace tarvel {

/// A view keeps copies of a picture at a half and a quarter of its size, for sprites that are drawn small.
inline constexpr int kTextureLevels = 3;

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 texture;  // 0 to 1

    bool operator==(const Vertex&) const = default;
};

/// Triangles that one call can draw.
struct Batch {
    std::shared_ptr<Texture> texture;  // none for plain colour
    int level = 0;                     // how often the texture is halved
    Rect clip;                         // `bottom` is the smaller y here too
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;  // indices count from firstVertex

    bool operator==(const Batch&) const = default;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    bool operator==(const DrawList&) const = default;
};

struct Frame {
    Size pixels;
    DrawList scene;  // over black

    // During a cross-fade the incoming scene is drawn over black too, and the two pictures are mixed.
    DrawList incoming;
    float incomingShare = 0;

    int drawCalls() const { return static_cast<int>(scene.batches.size() + incoming.batches.size()); }
    bool operator==(const Frame&) const = default;
};

}  // namespace tarvel
