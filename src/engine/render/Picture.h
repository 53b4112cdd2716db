// What a sprite shows: a frame of a sheet, or a whole file.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace tarvel {

/// Of every sheet and picture file.
inline constexpr float kTexelsPerPoint = 2;

struct Picture {
    std::string name;
    bool isFile = false;
    std::shared_ptr<Texture> texture;
    Size size;     // in points, clear margins included
    Rect area;     // the part of that which the texture holds
    Vec2 topLeft;  // of that part in the texture, in texels from its top-left corner
};

}  // namespace tarvel
