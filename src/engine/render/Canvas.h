// What a node draws on. It turns pictures, shapes and text in the node's space into the triangles of a draw
// list, and batches those that follow one another.
#pragma once

#include "engine/render/Frame.h"
#include "engine/render/TextLayout.h"

namespace tarvel {

class GlyphAtlas;
struct Picture;

class Canvas {
public:
    Canvas(DrawList& list, GlyphAtlas& atlas) : list_(list), atlas_(atlas) {}

    /// The space and the clip, both in pixels, of what is drawn next.
    void place(const Transform& toPixels, const Rect& clip);

    /// `part` lies within the picture's area.
    void drawPicture(const Picture& picture, const Rect& part, Color tint);
    /// `shift` moves every glyph, in the node's points.
    void drawText(const TextLayout& layout, const TextStyle& style, Color color, Vec2 shift = {});
    void fillRect(const Rect& rect, Color color);
    /// All points within `radius` of the segment.
    void fillCapsule(Vec2 from, Vec2 to, float radius, Color color);

private:
    Batch& batchFor(const std::shared_ptr<Texture>& texture, int level);
    void addQuad(const std::shared_ptr<Texture>& texture, int level, const Rect& rect, Vec2 topLeft,
                 Size texels, Color color);
    void addVertex(Batch& batch, Vec2 local, Color color, Vec2 texture = {});
    void addTriangle(Batch& batch, int a, int b, int c);

    DrawList& list_;
    GlyphAtlas& atlas_;
    Transform toPixels_;
    float pixelsPerPoint_ = 1;
    Rect clip_;
};

}  // namespace tarvel
