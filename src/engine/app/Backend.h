// What the engine needs of a platform: a view to draw in and a device to play sound on.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace tarvel {

class AudioDevice;
struct Texture;
struct Frame;

/// Bits of the drawing surface.
struct SurfaceAttributes {
    int red = 5;
    int green = 6;
    int blue = 5;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;

    bool operator==(const SurfaceAttributes&) const = default;
};

/// What the app wishes of its window. A platform that knows its screen better may choose another size.
struct ViewRequest {
    std::string title;
    Size size;
    float zoom = 1;
};

class View {
public:
    virtual ~View() = default;

    virtual Size pixelSize() const = 0;

    /// The texture will be drawn soon, so the view may begin to load it.
    virtual void prepare(const std::shared_ptr<Texture>& texture) = 0;
    virtual void present(const Frame& frame) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    /// None when there is no display.
    virtual std::unique_ptr<View> createView(const ViewRequest& request,
                                             const SurfaceAttributes& surface) = 0;
    virtual AudioDevice& audioDevice() = 0;
};

}  // namespace tarvel
