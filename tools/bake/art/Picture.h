// One picture with all of its parameters worked out.
#pragma once

#include <string>

namespace tarvel::bake {

constexpr int kPixelsPerPoint = 2;
constexpr int kLargestSide = 4096;  ///< Of any texture, in pixels.

struct Picture {
    std::string place;  ///< "file:line" of its source.
    std::string sheet;  ///< Empty for a picture that is a file of its own.
    std::string name;   ///< The frame's name, or the file's asset path.
    int width = 0;      ///< In pixels.
    int height = 0;
    std::string svg;  ///< A plain document that needs no other.
};

}  // namespace tarvel::bake
