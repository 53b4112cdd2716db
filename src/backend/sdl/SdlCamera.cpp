/*
 * Draws frames through a small hidden window on SDL's offscreen driver and reads them back as
 * surfaces or PNG files. The picture's size comes from the frame, not from the window.
 */
#include "backend/sdl/SdlCamera.h"

#include <png.h>

#include <stdexcept>

namespace tarvel {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Uint32 offscreenVideo() {
    // The driver is chosen when video starts, so this runs while video_ is being initialised. The
    // override priority beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

}  // namespace

SdlCamera::SdlCamera()
    : video_(offscreenVideo()),
      window_(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)),
      renderer_(SdlRenderer::create(window_.get(), 0)) {
    // A failed window ends here too, as create() gives none for a null window.
    if (!renderer_) fail("cannot start a renderer");
}

SurfaceHandle SdlCamera::photograph(const Frame& frame) {
    SurfaceHandle picture = renderer_->capture(frame);
    if (!picture) fail("cannot draw the frame");
    return picture;
}

void SdlCamera::savePng(const Frame& frame, const std::string& path) {
    const SurfaceHandle picture = photograph(frame);
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(picture->w),
                   .height = static_cast<png_uint_32>(picture->h),
                   .format = PNG_FORMAT_RGB};
    // The pitch is passed because rows may be padded: 5 pixels take 15 bytes but lie 16 apart.
    if (!png_image_write_to_file(&file, path.c_str(), 0, picture->pixels, picture->pitch, nullptr)) {
        throw std::runtime_error("cannot write " + path + ": " + file.message);
    }
}

}  // namespace tarvel
