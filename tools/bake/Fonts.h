// The fonts that the games name, filled from Debian's freely licensed faces.
#pragma once

#include "bake/Job.h"
#include "bake/Source.h"

namespace tarvel::bake {

// `root` holds the packages' fonts/ and doc/ folders.
std::vector<fs::path> faceFiles(const fs::path& root);
std::vector<Job> fontJobs(const fs::path& root);

/// Whether lettering in a picture may ask for this font-family.
bool isProjectFamily(std::string_view family);

}  // namespace tarvel::bake
