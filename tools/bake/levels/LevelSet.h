// The hook for levels. Each source file in this folder defines one LevelSet, whose converter turns a game's
// level texts into the property lists that the game loads.
#pragma once

#include "bake/Job.h"
#include "bake/Source.h"
#include "engine/storage/Value.h"

namespace tarvel::bake {

struct LevelFile {
    std::string path;  ///< Relative to the asset root.
    ValueMap content;
};

class LevelSet {
public:
    /// Is given content/levels/<game>, and reports a fault with SourceLine::fail.
    using Converter = std::vector<LevelFile> (*)(const fs::path& folder);

    /// Registers the converter; meant for a constant at namespace scope.
    LevelSet(std::string_view game, Converter converter);

    /// None when the folder does not exist.
    static std::vector<Job> jobsOf(std::string_view game, const fs::path& folder);
};

}  // namespace tarvel::bake
