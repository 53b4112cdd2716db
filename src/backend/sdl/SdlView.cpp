/*
 * Opens the game's window, sized to the screen, with a renderer and an icon. Only a missing window
 * or renderer makes opening fail; an icon that cannot be read is passed over.
 */
#include "backend/sdl/SdlView.h"

#include "backend/sdl/PictureReader.h"

namespace tarvel {
namespace {

constexpr float kShareOfScreenHeight = 0.85f;

/// The requested shape, as large as sits comfortably on the screen; the requested zoom if that is unknown.
SDL_Point comfortableSize(const ViewRequest& request) {
    float zoom = request.zoom;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0 && screen.h > 0) {
        const float fitting =
            std::min(static_cast<float>(screen.h) * kShareOfScreenHeight / request.size.height,
                     static_cast<float>(screen.w) / request.size.width);
        // Rounds down to a 32nd, and to no less than one. For 320 by 480 on a usable 1920 by 1080,
        // the height allows 1.9125, which becomes 61/32 and a window of 610 by 915. The sides come
        // out whole when the requested ones are multiples of 32.
        zoom = std::max(1.0f, std::floor(fitting * 32)) / 32;  // keeps both sides whole
    }
    return {static_cast<int>(request.size.width * zoom), static_cast<int>(request.size.height * zoom)};
}

// SDL reads these when it creates an OpenGL window, so they have to be set before that.
void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

void setIcon(SDL_Window* window, const std::string& path) {
    const auto picture = PictureReader::open(path);
    if (!picture) return;
    const SurfaceHandle icon(
        SDL_CreateRGBSurfaceWithFormat(0, picture->width(), picture->height(), 32, SDL_PIXELFORMAT_RGBA32));
    // Reads the whole picture in one go. At four bytes a pixel the surface's rows have no padding,
    // so they can be filled as one run of colours.
    if (icon &&
        picture->read({static_cast<Color*>(icon->pixels), static_cast<std::size_t>(icon->w) * icon->h})) {
        // SDL keeps its own copy, so the surface may be freed on return.
        SDL_SetWindowIcon(window, icon.get());
    }
}

}  // namespace

std::unique_ptr<SdlView> SdlView::open(const ViewRequest& request, const SurfaceAttributes& surface,
                                       const std::string& iconPath) {
    requestSurface(surface);
    const SDL_Point size = comfortableSize(request);
    const auto create = [&](Uint32 flags) {
        return WindowHandle(SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                             flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    };
    // Asking for OpenGL at once spares the renderer from making the window a second time.
    WindowHandle window = create(SDL_WINDOW_OPENGL);
    // Tries again without OpenGL, for systems where only another kind of renderer works. If this
    // fails too, the null window leads to no renderer and the return below.
    if (!window) window = create(0);
    auto renderer = SdlRenderer::create(window.get(), SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;

    // A quarter of the opening size: 610 by 915 can shrink to 152 by 228.
    SDL_SetWindowMinimumSize(window.get(), size.x / 4, size.y / 4);
    setIcon(window.get(), iconPath);
    return std::make_unique<SdlView>(std::move(window), std::move(renderer));
}

// In the units of mouse events, which on a high-density screen can be fewer than the pixels drawn.
// Mouse positions must be divided by this, not by the renderer's output size.
Size SdlView::windowSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace tarvel
