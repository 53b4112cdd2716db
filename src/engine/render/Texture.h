// Pixels that a view can draw from: a picture file, which the view decodes, or a page of glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvel {

struct Texture {
    /// Reads only the size, from the header of a PNG or JPEG file. None when it is neither.
    static std::shared_ptr<Texture> ofFile(const std::string& path);

    int width = 0;
    int height = 0;
    std::string path;  // empty for a page of glyphs

    // A page of glyphs is white, with one byte of coverage for each pixel. It fills from the top.
    std::vector<std::uint8_t> coverage;
    int finishedRows = 0;  // these will not change again
    int usedRows = 0;
    int revision = 0;  // rises with each change
};

}  // namespace tarvel
