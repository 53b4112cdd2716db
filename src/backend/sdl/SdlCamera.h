// Photographs frames with the game's renderer, with no display.
#pragma once

#include <string>

#include "backend/sdl/SdlRenderer.h"

namespace tarvel {

class SdlCamera {
public:
    /// Throws std::runtime_error when there is nothing to draw with.
    SdlCamera();

    /// 24-bit RGB. Both throw std::runtime_error.
    SurfaceHandle photograph(const Frame& frame);
    void savePng(const Frame& frame, const std::string& path);

private:
    SdlUse video_;
    WindowHandle window_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace tarvel
