// The star goals of Pomzo's classic levels, as one property list.
#include <fmt/format.h>

#include "bake/levels/LevelSet.h"

namespace tarvel::bake {
namespace {

// Levels count from 1 in the text and from 0 in the keys: the line "1 10 15" gives
// Level_0_GoalStar_3 = 10 and Level_0_GoalStar_2 = 15.
std::vector<LevelFile> convert(const fs::path& folder) {
    ValueMap goals;
    int index = 0;
    for (const SourceLine& line : readLines(folder / "star-goals.txt")) {
        const std::vector<std::string> words = line.words();
        if (words.size() != 3) line.fail("a line is a level and its most shots for three stars and for two");
        // Comparing with the running count catches a level that is left out, repeated or out of
        // order.
        if (line.integer(words[0]) != index + 1) line.fail(fmt::format("level {} comes next", index + 1));
        const int threeStars = line.integer(words[1]);
        const int twoStars = line.integer(words[2]);
        // Equal limits are refused as well, since no number of shots would then earn exactly two
        // stars.
        if (threeStars < 0 || twoStars <= threeStars) line.fail("two stars must allow more shots than three");
        goals[fmt::format("Level_{}_GoalStar_3", index)] = threeStars;
        goals[fmt::format("Level_{}_GoalStar_2", index)] = twoStars;
        ++index;
    }
    return {{"Pomzo/DataGoalStarLevel.plist", std::move(goals)}};
}

const LevelSet kGoals("pomzo", convert);

}  // namespace
}  // namespace tarvel::bake
