// From the content folder to the jobs that make its assets.
#pragma once

#include "bake/Oven.h"

namespace tarvel::bake {

/// The jobs of these games, or of all when none is named. The hub counts as a game, and the fonts are its
/// own.
JobsByGame planJobs(const fs::path& content, const fs::path& fontRoot, std::vector<std::string> games);

}  // namespace tarvel::bake
