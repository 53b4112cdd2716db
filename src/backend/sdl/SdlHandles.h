// Owning handles for SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace tarvel {

template <auto destroy>
struct DestroyWith {
    // The function is part of the type, so a handle stores no pointer to it. unique_ptr does not
    // call this for null.
    void operator()(auto* object) const { destroy(object); }
};

using WindowHandle = std::unique_ptr<SDL_Window, DestroyWith<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, DestroyWith<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, DestroyWith<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, DestroyWith<SDL_FreeSurface>>;

/// Keeps SDL's video or audio running.
class SdlUse {
public:
    // Holds 0 after a failure, so that the destructor does not give back a subsystem that was
    // never started. A copy would give it back twice.
    explicit SdlUse(Uint32 part) : part_(SDL_InitSubSystem(part) == 0 ? part : 0) {}
    SdlUse(const SdlUse&) = delete;
    SdlUse& operator=(const SdlUse&) = delete;
    ~SdlUse() { SDL_QuitSubSystem(part_); }

    bool works() const { return part_ != 0; }

private:
    Uint32 part_;
};

}  // namespace tarvel
