// Packs frames into one texture.
#pragma once

#include <optional>

#include "bake/art/Image.h"
#include "engine/storage/Value.h"

namespace tarvel::bake {

struct Frame {
    std::vector<std::string> names;  ///< Frames that look alike share their pixels.
    Image image;
};

struct Sheet {
    Image texture;
    ValueMap frames;  ///< The "frames" of the sheet's property list.
};

/// Trims each frame, starts it on a multiple of four pixels and repeats its edge four pixels outwards, so
/// that it stays clean at a half and a quarter of the size. Nothing when the frames do not fit the largest
/// texture.
std::optional<Sheet> packSheet(const std::vector<Frame>& frames);

}  // namespace tarvel::bake
