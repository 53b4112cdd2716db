/*
 * Appends the vertices and indices of whatever a node draws to a draw list. The place method sets
 * the transform, scale and clip for the drawing that follows; each draw method then picks a batch
 * and adds points in the node's space, which addVertex turns into pixels. Indices count from the
 * batch's first vertex, so the counts in the batch must grow in step with the shared arrays.
 */
#include "engine/render/Canvas.h"

#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Picture.h"

namespace tarvel {
namespace {

/// Bilinear filtering is clean down to about two texels a pixel; beyond that a smaller copy serves.
int levelFor(float texelsPerPixel) {
    constexpr float kMostTexelsPerPixel = 2.1f;
    int level = 0;
    // At 3 texels a pixel one halving gives 1.5 and level 1; at 10 the loop stops at level 2, the
    // smallest copy, with 2.5 left.
    for (; level + 1 < kTextureLevels && texelsPerPixel > kMostTexelsPerPixel; ++level) texelsPerPixel /= 2;
    return level;
}

}  // namespace

void Canvas::place(const Transform& toPixels, const Rect& clip) {
    toPixels_ = toPixels;
    // The cross product is the area in pixels of one square point, so its root is a mean scale
    // when the axes stretch unequally. The absolute value allows for a mirrored node.
    pixelsPerPoint_ = std::sqrt(std::abs(toPixels.xAxis.cross(toPixels.yAxis)));
    clip_ = clip;
}

void Canvas::drawPicture(const Picture& picture, const Rect& part, Color tint) {
    if (part.empty()) return;
    // Points count upwards and texels downwards, so the vertical inset is measured from the top
    // edges.
    const Vec2 inset{part.left - picture.area.left, picture.area.top - part.top};
    addQuad(picture.texture, levelFor(kTexelsPerPoint / pixelsPerPoint_), part,
            picture.topLeft + inset * kTexelsPerPoint,
            {part.width() * kTexelsPerPoint, part.height() * kTexelsPerPoint}, tint);
}

void Canvas::drawText(const TextLayout& layout, const TextStyle& style, Color color, Vec2 shift) {
    const int sizeStep = GlyphAtlas::sizeStepFor(style.size * pixelsPerPoint_);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const GlyphAtlas::Entry& entry = atlas_.glyph(*style.font, glyph.index, sizeStep);
        const Rect rect = Transform{{style.size, 0}, {0, style.size}, glyph.pen + shift}.apply(entry.ems);
        // A glyph too large for a page has none and is skipped, since a quad without a texture
        // would be a solid block.
        if (entry.page) addQuad(entry.page, 0, rect, entry.topLeft, entry.texels, color);
    }
}

void Canvas::fillRect(const Rect& rect, Color color) {
    addQuad(nullptr, 0, rect, {}, {}, color);
}

// The outline is two half circles. Each of its points has a solid vertex half a pixel inside and a clear one
// half a pixel outside, and the strip between them is the anti-aliased edge.
void Canvas::fillCapsule(Vec2 from, Vec2 to, float radius, Color color) {
    // Written as a negation, the test turns away NaN as well as zero and negative sizes.
    if (!(pixelsPerPoint_ > 0 && radius > 0)) return;
    const float feather = 0.5f / pixelsPerPoint_;
    const float length = distance(from, to);
    const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};

    // Enough sides to keep within a tenth of a pixel of the circle.
    const int sides = static_cast<int>(std::clamp(3.6f * std::sqrt(radius * pixelsPerPoint_), 4.0f, 96.0f));
    const float angle = kPi / static_cast<float>(sides);
    const Transform turn{{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}};

    Batch& batch = batchFor(nullptr, 0);
    const int first = batch.vertexCount;
    // Starts a quarter turn clockwise from the direction. The half turn round `to` ends where the
    // one round `from` begins, so the outline closes and its straight sides need no points of
    // their own.
    Vec2 outward{along.y, -along.x};
    for (const Vec2 centre : {to, from}) {
        for (int side = 0; side <= sides; ++side) {
            if (side > 0) outward = turn.applyToVector(outward);
            // With a radius below half a pixel the solid vertices collapse onto the centre.
            addVertex(batch, centre + outward * std::max(0.0f, radius - feather), color);
            addVertex(batch, centre + outward * (radius + feather), color.withAlpha(0));
        }
    }
    const int points = 2 * (sides + 1);
    for (int point = 0; point < points; ++point) {
        const int inner = first + 2 * point;
        const int next = first + 2 * ((point + 1) % points);
        // A fan from the first point fills the inside; the two edges that touch that point would
        // give empty triangles.
        if (inner != first && next != first) addTriangle(batch, first, inner, next);
        addTriangle(batch, inner, inner + 1, next);
        addTriangle(batch, inner + 1, next + 1, next);
    }
}

// Joins only the last batch, because joining an earlier one could change what covers what. The
// returned reference holds until another batch is appended.
Batch& Canvas::batchFor(const std::shared_ptr<Texture>& texture, int level) {
    if (!list_.batches.empty()) {
        Batch& last = list_.batches.back();
        if (last.texture == texture && last.level == level && last.clip == clip_) return last;
    }
    return list_.batches.emplace_back(Batch{.texture = texture,
                                            .level = level,
                                            .clip = clip_,
                                            .firstVertex = static_cast<int>(list_.vertices.size()),
                                            .firstIndex = static_cast<int>(list_.indices.size())});
}

void Canvas::addQuad(const std::shared_ptr<Texture>& texture, int level, const Rect& rect, Vec2 topLeft,
                     Size texels, Color color) {
    const auto uv = [&](float across, float down) {
        if (!texture) return Vec2();
        return Vec2{std::clamp((topLeft.x + across) / static_cast<float>(texture->width), 0.0f, 1.0f),
                    std::clamp((topLeft.y + down) / static_cast<float>(texture->height), 0.0f, 1.0f)};
    };
    Batch& batch = batchFor(texture, level);
    const int first = batch.vertexCount;
    addVertex(batch, {rect.left, rect.top}, color, uv(0, 0));
    addVertex(batch, {rect.right, rect.top}, color, uv(texels.width, 0));
    addVertex(batch, {rect.right, rect.bottom}, color, uv(texels.width, texels.height));
    addVertex(batch, {rect.left, rect.bottom}, color, uv(0, texels.height));
    addTriangle(batch, first, first + 1, first + 2);
    addTriangle(batch, first, first + 2, first + 3);
}

void Canvas::addVertex(Batch& batch, Vec2 local, Color color, Vec2 texture) {
    list_.vertices.push_back({toPixels_.apply(local), color, texture});
    ++batch.vertexCount;
}

void Canvas::addTriangle(Batch& batch, int a, int b, int c) {
    for (const int index : {a, b, c}) list_.indices.push_back(index);
    batch.indexCount += 3;
}

}  // namespace tarvel
