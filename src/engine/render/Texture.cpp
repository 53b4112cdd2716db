/*
 * Finds a picture's size from its first bytes, without decoding pixels. Two bytes tell PNG from
 * JPEG; for JPEG the segments are skipped until a frame header turns up. Failures collect in the
 * stream's state, which ofFile checks once at the end.
 */
#include "engine/render/Texture.h"

#include <fstream>

namespace tarvel {
namespace {

constexpr unsigned kLargestSide = 8192;

unsigned readBigEndian(std::istream& file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xFF);
    return value;
}

/// Leaves a JPEG file at the height in its frame header.
void seekJpegSize(std::istream& file) {
    while (file) {
        const unsigned marker = readBigEndian(file, 2);
        const unsigned length = readBigEndian(file, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            file.ignore(1);
            return;
        }
        // The length counts its own two bytes, so a smaller one is malformed. Once failbit is set,
        // ignore does nothing and the loop ends.
        if (marker < 0xFF00 || length < 2) file.setstate(std::ios::failbit);
        file.ignore(static_cast<std::streamsize>(length) - 2);
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::ofFile(const std::string& path) {
    constexpr unsigned kPngStart = 0x8950;
    constexpr unsigned kJpegStart = 0xFFD8;

    std::ifstream file(path, std::ios::binary);
    unsigned width = 0;
    unsigned height = 0;
    const unsigned start = readBigEndian(file, 2);
    if (start == kPngStart) {
        // Skips the 8-byte signature and the first chunk's length and type.
        file.seekg(16);
        width = readBigEndian(file, 4);
        height = readBigEndian(file, 4);
    } else if (start == kJpegStart) {
        seekJpegSize(file);
        // JPEG stores height before width.
        height = readBigEndian(file, 2);
        width = readBigEndian(file, 2);
    }
    if (!file || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return nullptr;
    return std::make_shared<Texture>(Texture{static_cast<int>(width), static_cast<int>(height), path});
}

}  // namespace tarvel
