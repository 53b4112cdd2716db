// Sorts a game's pictures into sheets and files.
#pragma once

#include "bake/Job.h"
#include "bake/art/Picture.h"

namespace tarvel::bake {

/// A game's sheets are loaded together, so a frame's name must be unique among all of them.
std::vector<Job> artJobs(const std::vector<Picture>& pictures);

}  // namespace tarvel::bake
