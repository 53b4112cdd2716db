// Many pictures side by side with their names and sizes, for looking at.
#pragma once

#include "bake/art/Image.h"
#include "bake/art/Picture.h"

namespace tarvel::bake {

Image drawContactSheet(const std::vector<Picture>& pictures);

}  // namespace tarvel::bake
