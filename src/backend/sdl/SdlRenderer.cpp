/*
 * Turns a frame's draw lists into SDL geometry, for the window or for a texture that is read back.
 * Both ways go through render(), which first brings in the textures the frame names, then draws
 * one list, or two mixed by a fade. Textures are keyed by weak pointers, so the engine's own
 * references decide how long they stay. Files arrive in bands, either ahead of time or all at once
 * when drawn, while glyph pages are sent again as they grow.
 */
#include "backend/sdl/SdlRenderer.h"

#include <cmath>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"

namespace tarvel {
namespace {

// Names the byte order in memory, whatever the processor, so arrays of Color can be uploaded as
// they are.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

// The source is added as it is and the target is dimmed by the source's alpha: 128 at alpha 128
// over 100 gives 128 + 100 * 127 / 255, about 178.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Color premultiply(Color c) {
    const auto scaled = [&](std::uint8_t channel) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. A channel of
        // 255 becomes exactly the alpha.
        return static_cast<std::uint8_t>((channel * c.a + 127) / 255);
    };
    return {scaled(c.r), scaled(c.g), scaled(c.b), c.a};
}

SDL_Rect toPixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not sizes, so that neighbours still meet: spans 0 to 10.4 and 10.4 to
    // 20.8 become 10 and 11 pixels wide, with no gap or overlap.
    return {round(rect.left), round(rect.bottom), round(rect.right) - round(rect.left),
            round(rect.top) - round(rect.bottom)};
}

SDL_Point sizeOf(SDL_Texture* texture) {
    SDL_Point size{};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

/// Sends drawing into a texture for as long as it lives.
class Redirect {
public:
    // Remembers the earlier target instead of assuming the window, because redirects nest: a fade
    // or a halving inside capture() must return to the capture's texture.
    Redirect(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        SDL_SetRenderTarget(renderer, target);
    }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect() { SDL_SetRenderTarget(renderer_, previous_); }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
};

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, Uint32 flags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    RendererHandle renderer(window ? SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE)
                                   : nullptr);
    return renderer ? std::make_unique<SdlRenderer>(std::move(renderer)) : nullptr;
}

SdlRenderer::SdlRenderer(RendererHandle renderer)
    : renderer_(std::move(renderer)),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedBlend()) == 0),
      blend_(premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND) {
    // Batches without a texture take their blending from the renderer, the others from their
    // texture.
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend_);
}

Size SdlRenderer::outputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void SdlRenderer::present(const Frame& frame) {
    render(frame);
    SDL_RenderPresent(renderer_.get());
}

SurfaceHandle SdlRenderer::capture(const Frame& frame) {
    const SDL_Rect area = toPixels(Rect::at({}, frame.pixels));
    const TextureHandle target = makeTexture(SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24));
    if (!target || !picture) return nullptr;

    // Declared after the target, so it ends first and the texture is no longer drawn into when it
    // is destroyed. The pixels must be read before that, as SDL reads from the current target.
    const Redirect redirect(renderer_.get(), target.get());
    render(frame);
    const int status =
        SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch);
    return status == 0 ? std::move(picture) : nullptr;
}

void SdlRenderer::forgetTextures() {
    // Readers halfway through a file go too, so those pictures start again from row 0.
    textures_.clear();
    fadeTarget_.reset();
}

void SdlRenderer::render(const Frame& frame) {
    dropUnusedTextures();
    // Making a smaller copy switches the render target, which is best done before anything is drawn.
    for (const DrawList* list : {&frame.scene, &frame.incoming}) {
        for (const Batch& batch : list->batches) uploaded(batch.texture, batch.level);
    }
    if (frame.incomingShare == 0) {
        // Outside a fade the frame-sized texture is given back.
        fadeTarget_.reset();
        drawOverBlack(frame.scene);
        return;
    }

    const SDL_Rect area = toPixels(Rect::at({}, frame.pixels));
    // A missing texture counts as 0 by 0, so this covers the first frame of a fade as well as a
    // resized window.
    if (const SDL_Point size = sizeOf(fadeTarget_.get()); size.x != area.w || size.y != area.h) {
        fadeTarget_ = makeTexture(SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        // Plain blending, even when the rest is premultiplied: the texture is opaque, and its
        // colours must still be scaled by the share set below.
        SDL_SetTextureBlendMode(fadeTarget_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fadeTarget_.get(), SDL_ScaleModeNearest);
    }
    {
        // The block ends the redirect before the scene is drawn, which would otherwise overwrite
        // the incoming picture.
        const Redirect redirect(renderer_.get(), fadeTarget_.get());
        drawOverBlack(frame.incoming);
    }
    drawOverBlack(frame.scene);
    // A share of 0.25 becomes 64, so the result is 64/255 of the incoming picture and 191/255 of
    // the scene.
    SDL_SetTextureAlphaMod(fadeTarget_.get(), static_cast<Uint8>(std::lround(frame.incomingShare * 255)));
    SDL_RenderCopy(renderer_.get(), fadeTarget_.get(), nullptr, &area);
}

void SdlRenderer::drawOverBlack(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());

    vertices_.clear();
    for (const Vertex& vertex : list.vertices) {
        const Color c = premultiplied_ ? premultiply(vertex.color) : vertex.color;
        vertices_.push_back({{vertex.position.x, vertex.position.y},
                             {c.r, c.g, c.b, c.a},
                             {vertex.texture.x, vertex.texture.y}});
    }
    for (const Batch& batch : list.batches) {
        SDL_Texture* texture = uploaded(batch.texture, batch.level);
        // A picture that failed to load is left out. Passing null on would draw its shapes in
        // plain colour, as is meant only for batches that name no texture.
        if (batch.texture && !texture) continue;
        const SDL_Rect clip = toPixels(batch.clip);
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        // A batch's indices count from its own first vertex, not from the start of the list.
        SDL_RenderGeometry(renderer_.get(), texture, &vertices_[batch.firstVertex], batch.vertexCount,
                           &list.indices[batch.firstIndex], batch.indexCount);
    }
    // The last batch's clip would otherwise also cut the fade that render() copies on top.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::dropUnusedTextures() {
    // An expired key still holds its control block, so the map's order stays valid until the entry
    // is erased here.
    if (std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); }) == 0) return;
#ifdef __GLIBC__
    malloc_trim(0);  // a driver that keeps textures on the heap has just left holes of many megabytes in it
#endif
}

// Makes the texture ready at the wanted level and returns it, or null if there is none. The level
// must be below kTextureLevels. Each level is halved from the one before and kept: level 2 of a
// 512-pixel picture is made by way of 256 to 128. If a copy cannot be made, a larger one is used
// instead.
SDL_Texture* SdlRenderer::uploaded(const std::shared_ptr<Texture>& texture, int level) {
    if (!texture) return nullptr;
    Uploaded& upload = textures_[texture];
    if (texture->path.empty()) {
        uploadGlyphs(*texture, upload);
    } else {
        while (!upload.settled) loadBand(*texture, upload);
    }

    SDL_Texture* best = upload.levels[0].get();
    for (int i = 1; i <= level && best; ++i) {
        if (!upload.levels[i]) upload.levels[i] = halve(best);
        if (upload.levels[i]) best = upload.levels[i].get();
    }
    return best;
}

bool SdlRenderer::loadAhead() {
    // Must come first: the loop below uses the locked texture without checking that it is still
    // there.
    dropUnusedTextures();
    for (auto& [key, upload] : textures_) {
        const auto texture = key.lock();
        // Glyph pages have no path and are uploaded only when drawn.
        if (upload.settled || texture->path.empty()) continue;
        loadBand(*texture, upload);
        return true;
    }
    return false;
}

void SdlRenderer::loadBand(const Texture& file, Uploaded& upload) {
    constexpr int kBandRows = 32;
    if (!upload.reader) {
        upload.reader = PictureReader::open(file.path);
        // The file must have the size the engine was told. Otherwise no texture is made, and the
        // check below treats it as a failed load.
        if (upload.reader && upload.reader->width() == file.width && upload.reader->height() == file.height) {
            upload.levels[0] = makeTexture(SDL_TEXTUREACCESS_STATIC, file.width, file.height);
        }
    }
    // The last band is shorter: a height of 70 is loaded as 32, 32 and 6 rows.
    const SDL_Rect rows{0, upload.finishedRows, file.width,
                        std::min(kBandRows, file.height - upload.finishedRows)};
    band_.resize(static_cast<std::size_t>(rows.w) * rows.h);
    if (!upload.levels[0] || !upload.reader->read(band_)) {
        logError("cannot load the picture {}", file.path);
        // Settled without a texture, so the error is logged once and the file is not tried again
        // on each frame.
        upload = {.settled = true};
        return;
    }
    for (Color& pixel : band_) {
        if (pixel.a != 255 && premultiplied_) pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : premultiply(pixel);
    }
    SDL_UpdateTexture(upload.levels[0].get(), &rows, band_.data(), rows.w * static_cast<int>(sizeof(Color)));
    upload.finishedRows += rows.h;
    upload.settled = upload.finishedRows == file.height;
    if (upload.settled) upload.reader.reset();
}

void SdlRenderer::uploadGlyphs(const Texture& page, Uploaded& upload) {
    // A new entry starts at revision 0, so a page is first uploaded once its own revision differs
    // from that.
    if (upload.revision == page.revision) return;
    if (!upload.levels[0]) upload.levels[0] = makeTexture(SDL_TEXTUREACCESS_STATIC, page.width, page.height);

    // With the clear row below the last glyphs, which filtering may touch.
    const SDL_Rect rows{0, upload.finishedRows, page.width,
                        std::min(page.usedRows + 1, page.height) - upload.finishedRows};
    const auto coverage =
        std::span(page.coverage)
            .subspan(static_cast<std::size_t>(rows.y) * rows.w, static_cast<std::size_t>(rows.h) * rows.w);
    std::vector<Color> pixels(coverage.size());
    std::ranges::transform(coverage, pixels.begin(), [this](std::uint8_t a) {
        // Both forms are white with the coverage as alpha, so the vertex colour tints the glyph.
        return premultiplied_ ? Color{a, a, a, a} : kWhite.withAlpha(a);
    });
    SDL_UpdateTexture(upload.levels[0].get(), &rows, pixels.data(), rows.w * static_cast<int>(sizeof(Color)));
    upload.revision = page.revision;
    upload.finishedRows = page.finishedRows;
}

/// Linear filtering at exactly half the size averages each square of four texels.
TextureHandle SdlRenderer::halve(SDL_Texture* source) {
    const SDL_Point size = sizeOf(source);
    // Rounded up, so that a side of 5 becomes 3 and a side of 1 stays 1 instead of vanishing.
    TextureHandle half = makeTexture(SDL_TEXTUREACCESS_TARGET, (size.x + 1) / 2, (size.y + 1) / 2);
    if (!half) return nullptr;
    const Redirect redirect(renderer_.get(), half.get());
    // Copies alpha unchanged instead of blending with a new texture whose contents are undefined.
    // The usual mode is put back because the source is drawn itself too.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_.get(), source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, blend_);
    return half;
}

TextureHandle SdlRenderer::makeTexture(SDL_TextureAccess access, int width, int height) {
    TextureHandle texture(SDL_CreateTexture(renderer_.get(), kFormat, access, width, height));
    SDL_SetTextureBlendMode(texture.get(), blend_);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace tarvel
