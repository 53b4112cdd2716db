/*
 * Turns an Image into the bytes of a file, held in a string. A PNG is put together here: its rows
 * are filtered, packed by libdeflate as one zlib stream and wrapped in chunks, while a JPEG is
 * left to stb_image_write. Both read width * height pixels, so the vector must hold that many.
 */
#include "bake/art/Image.h"

#include <libdeflate.h>
#include <stb_image_write.h>
#include <memory>

namespace tarvel::bake {
namespace {

constexpr int kCompressionLevel = 6;
constexpr int kJpegQuality = 94;

std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, but the length counts the data alone.
    const std::string body = type + data;
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Each row as its difference from the one above: of PNG's filters, the quickest to undo.
std::string filterRows(const Image& image) {
    constexpr char kUpFilter = 2;
    std::string rows;
    rows.reserve(image.pixels.size() * sizeof(Pixel) + static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows += kUpFilter;
        for (int x = 0; x < image.width; ++x) {
            // PNG treats the row above the first as zeros.
            const Pixel above = y > 0 ? image.at(x, y - 1) : Pixel{};
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                // The difference wraps at 256: 10 below 250 is stored as 16, and 250 + 16 wraps
                // back to 10.
                rows += static_cast<char>(image.at(x, y).*channel - above.*channel);
            }
        }
    }
    return rows;
}

std::string compress(const std::string& data) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
    // The bound is the largest size the output can have; the string is then cut to what was
    // written.
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    packed.resize(
        libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), packed.data(), packed.size()));
    return packed;
}

}  // namespace

std::string encodePng(const Image& image) {
    // Eight bits a channel, colour type 6 for RGBA, then the standard compression and filter
    // methods and no interlacing.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    const std::string size =
        bigEndian(static_cast<std::size_t>(image.width)) + bigEndian(static_cast<std::size_t>(image.height));
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", size + eightBitRgba) +
           chunk("IDAT", compress(filterRows(image))) + chunk("IEND", "");
}

std::string encodeJpeg(const Image& image) {
    std::string file;
    // The file arrives in pieces, so each call appends to what is there.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data),
                                                  static_cast<std::size_t>(size));
    };
    stbi_write_jpg_to_func(append, &file, image.width, image.height, sizeof(Pixel), image.pixels.data(),
                           kJpegQuality);
    return file;
}

}  // namespace tarvel::bake
