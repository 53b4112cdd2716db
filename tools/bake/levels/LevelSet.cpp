/*
 * Collects converters as LevelSet objects are constructed, and later runs those registered for one
 * game to make its jobs; a game may have several.
 */
#include "bake/levels/LevelSet.h"

#include "engine/storage/PropertyList.h"

namespace tarvel::bake {
namespace {

// A local static is built on first use, so globals in other source files can register whatever
// order they are constructed in.
auto& converters() {
    static std::vector<std::pair<std::string, LevelSet::Converter>> registered;
    return registered;
}

}  // namespace

LevelSet::LevelSet(std::string_view game, Converter converter) {
    converters().emplace_back(game, converter);
}

std::vector<Job> LevelSet::jobsOf(std::string_view game, const fs::path& folder) {
    std::vector<Job> jobs;
    if (!fs::is_directory(folder)) return jobs;
    for (const auto& [owner, convert] : converters()) {
        if (owner != game) continue;
        for (const LevelFile& level : convert(folder)) {
            jobs.push_back(readyJob(folder.string(), level.path, formatPropertyList(level.content)));
        }
    }
    return jobs;
}

}  // namespace tarvel::bake
