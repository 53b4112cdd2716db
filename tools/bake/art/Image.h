// Pixels with straight alpha, and the files that hold them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel::bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels =
        std::vector<Pixel>(static_cast<std::size_t>(width * height));  ///< Top row first.

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

std::string encodePng(const Image& image);

/// Alpha is dropped.
std::string encodeJpeg(const Image& image);

}  // namespace tarvel::bake
