// A resizable window with a renderer in it.
#pragma once

#include "backend/sdl/SdlRenderer.h"
#include "engine/app/Backend.h"

namespace tarvel {

class SdlView : public View {
public:
    /// None when no window can be opened. `iconPath` may be empty.
    static std::unique_ptr<SdlView> open(const ViewRequest& request, const SurfaceAttributes& surface,
                                         const std::string& iconPath);

    SdlView(WindowHandle window, std::unique_ptr<SdlRenderer> renderer)
        : window_(std::move(window)), renderer_(std::move(renderer)) {}

    Size pixelSize() const override { return renderer_->outputSize(); }
    void prepare(const std::shared_ptr<Texture>& texture) override { renderer_->prepare(texture); }
    void present(const Frame& frame) override { renderer_->present(frame); }

    /// In the units of mouse events, which are not pixels on a dense display.
    Size windowSize() const;
    SdlRenderer& renderer() { return *renderer_; }

private:
    WindowHandle window_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace tarvel
