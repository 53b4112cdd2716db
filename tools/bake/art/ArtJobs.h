// Sorts a game's pictures into sheets and files.
#pragma once

#include "bake/Job.h"
#include "bake/art/Picture.h"

namespace tarvel::bake {

/// A game's sheets are loaded together, so a frame's name must be unique among all of them, and among
/// the pictures that stay loaded `beside` them.
std::vector<Job> artJobs(const std::vector<Picture>& pictures, const std::vector<Picture>& beside = {});

}  // namespace tarvel::bake
