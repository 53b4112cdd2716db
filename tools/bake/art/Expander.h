// Works out the t: attributes of a game's SVG sources, leaving one plain document for each picture.
#pragma once

#include "bake/art/ArtLibrary.h"
#include "bake/art/Picture.h"

namespace tarvel::bake {

std::vector<Picture> expandPictures(ArtLibrary& library, const std::string& game);

}  // namespace tarvel::bake
