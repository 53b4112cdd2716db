/*
 * Turns SVG text into an image with straight alpha: librsvg parses and renders, and cairo draws
 * into a plain vector that is then converted pixel by pixel. Checking and drawing share one parse
 * step, so both refuse a document by the same test. A fault from either library call leaves as a
 * BakeError that names the picture's place. The font set is state of the whole process, so it has
 * to be chosen before any drawing.
 */
#include "bake/art/Rasterizer.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <memory>

namespace tarvel::bake {
namespace {

// The release function is part of the type, so nothing has to be passed in when a pointer is made.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes ownership of the error, which may be null; the fixed text stands in then.
[[noreturn]] void fail(std::string_view place, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw BakeError(place, owned ? owned->message : "cannot draw this picture");
}

Owned<RsvgHandle, g_object_unref> parse(std::string_view svg, std::string_view place) {
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) fail(place, error);
    return handle;
}

// Cairo stores colour multiplied by alpha, so each channel is divided back, and alpha / 2 rounds
// to the nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
Pixel unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A clear pixel has no colour to recover, and its alpha would be a division by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

void useOnlyFonts(const std::vector<fs::path>& files) {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const fs::path& file : files) {
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw BakeError(file.string(), "cannot read this font");
        }
    }
    // Fontconfig takes its own reference, so the current set outlives this pointer.
    FcConfigSetCurrent(config.get());
}

void checkSvg(std::string_view svg, std::string_view place) {
    parse(svg, place);
}

Image rasterize(const Picture& picture) {
    Image image{picture.width, picture.height};
    std::vector<std::uint32_t> argb(image.pixels.size());
    // The surface borrows the vector's memory, so argb must outlive it and must not be resized.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));

    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(parse(picture.svg, picture.place).get(), context.get(), &viewport,
                                     &error)) {
        fail(picture.place, error);
    }
    // Cairo may hold drawing back; the flush brings it into argb before the loop reads it.
    cairo_surface_flush(surface.get());
    for (std::size_t i = 0; i < argb.size(); ++i) image.pixels[i] = unpremultiply(argb[i]);
    return image;
}

}  // namespace tarvel::bake
