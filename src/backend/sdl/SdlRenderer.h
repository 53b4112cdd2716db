// Draws the engine's frames with SDL's 2D renderer, and keeps the textures that they name.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "backend/sdl/PictureReader.h"
#include "backend/sdl/SdlHandles.h"
#include "engine/render/Frame.h"

namespace tarvel {

class SdlRenderer {
public:
    /// None when the window cannot be drawn in.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, Uint32 flags);

    explicit SdlRenderer(RendererHandle renderer);

    Size outputSize() const;
    /// Notes a picture for loadAhead(). Whatever of it is not loaded by the time it is drawn is loaded then.
    void prepare(const std::shared_ptr<Texture>& texture) { textures_.try_emplace(texture); }
    /// Loads a few rows of such a picture. False when there is none left to load.
    bool loadAhead();
    /// Draws the frame in the window.
    void present(const Frame& frame);
    /// Draws the frame off screen and reads it back. None when that fails.
    SurfaceHandle capture(const Frame& frame);
    /// The device has lost its textures; they are made again as they are needed.
    void forgetTextures();

private:
    struct Uploaded {
        std::array<TextureHandle, kTextureLevels> levels;
        std::unique_ptr<PictureReader> reader;  // of a file, while it is being loaded
        bool settled = false;                   // the file is loaded, or has failed to
        int revision = 0;                       // of a page of glyphs
        int finishedRows = 0;                   // those that need no further upload
    };

    void render(const Frame& frame);
    void drawOverBlack(const DrawList& list);
    void dropUnusedTextures();
    SDL_Texture* uploaded(const std::shared_ptr<Texture>& texture, int level);
    void loadBand(const Texture& file, Uploaded& upload);
    void uploadGlyphs(const Texture& page, Uploaded& upload);
    TextureHandle halve(SDL_Texture* source);
    TextureHandle makeTexture(SDL_TextureAccess access, int width, int height);

    RendererHandle renderer_;
    /// Alpha is premultiplied, which keeps dark fringes off filtered edges, unless the renderer cannot blend
    /// so.
    bool premultiplied_;
    SDL_BlendMode blend_;
    std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> textures_;
    TextureHandle fadeTarget_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Color> band_;
};

}  // namespace tarvel
