// Pomzo's action puzzles: a property list for each level of the texts in action/.
#include <set>

#include "bake/levels/LevelSet.h"
#include "pomzo/action/rules/ActionLevelText.h"

namespace tarvel::bake {
namespace {

// Collects the levels of all the texts into one list; the first fault ends the conversion.
std::vector<LevelFile> convert(const fs::path& folder) {
    std::vector<LevelFile> files;
    std::set<int> numbers;
    for (const fs::path& source : listSources(folder / "action", ".txt")) {
        const pomzo::ActionLevelText text = pomzo::parseActionLevels(readSource(source));
        // The parser hands a fault back as text without the file's name, which is added here.
        if (!text.error.empty()) throw BakeError(source.string(), text.error);
        for (const auto& [number, level] : text.levels) {
            // The set outlives the loop over files, so a repeat is found across texts too. The
            // number alone picks the output path, and two equal ones would claim the same file.
            if (!numbers.insert(number).second)
                throw BakeError(source.string(), "another file has a level " + std::to_string(number));
            files.push_back({pomzo::actionLevelPath(number), pomzo::writeActionLevel(level)});
        }
    }
    return files;
}

const LevelSet kLevels("pomzo", convert);

}  // namespace
}  // namespace tarvel::bake
