/*
 * Turns the content folder into a list of jobs for each requested game, covering pictures, sounds
 * and levels, with the fonts added for the hub. Names are checked as the plan is built, and one
 * unknown name stops all of it with a BakeError. The hub's pictures are worked out first because
 * the other games' art jobs are given them too.
 */
#include "bake/Bake.h"

#include <algorithm>
#include <iterator>

#include "bake/Fonts.h"
#include "bake/art/ArtJobs.h"
#include "bake/art/Expander.h"
#include "bake/levels/LevelSet.h"
#include "bake/sound/Synthesizer.h"

namespace tarvel::bake {
namespace {

// Serves both as the default selection and as the list of accepted names, so a new game has to be
// added here.
constexpr std::string_view kGames[] = {"pomzo", "tracel", "zirna", "fusa", "dubbla", "hub"};

std::vector<Job> soundJobs(const fs::path& folder) {
    std::vector<Job> jobs;
    for (const fs::path& file : listSources(folder, ".sound")) {
        const std::string text = readSource(file);
        for (const Recipe& recipe : parseRecipes(readLines(file))) {
            // The recipe is captured by value because the job runs after this loop and its list
            // are gone. Synthesis waits until then, but a mistake in the recipe's text shows up
            // while planning.
            jobs.push_back({recipe.place, {recipe.path}, text, [recipe] {
                                return std::vector{encodeWav(synthesize(recipe))};
                            }});
        }
    }
    return jobs;
}

}  // namespace

JobsByGame planJobs(const fs::path& content, const fs::path& fontRoot, std::vector<std::string> games) {
    if (!fs::is_directory(content)) throw BakeError(content.string(), "there is no such folder");
    if (games.empty()) games.assign(std::begin(kGames), std::end(kGames));

    ArtLibrary library(content / "art");
    // Needed even when the hub itself was not asked for.
    const std::vector<Picture> hub = expandPictures(library, "hub");
    JobsByGame plan;
    for (const std::string& game : games) {
        if (std::ranges::find(kGames, game) == std::end(kGames))
            throw BakeError(game, "there is no such game");
        // A game named twice is planned once, as try_emplace keeps the first entry and reports it
        // as not new.
        const auto [slot, isNew] = plan.try_emplace(game);
        if (!isNew) continue;
        const auto add = [&jobs = slot->second](std::vector<Job> more) {
            std::ranges::move(more, std::back_inserter(jobs));
        };
        add(game == "hub" ? artJobs(hub) : artJobs(expandPictures(library, game), hub));
        add(soundJobs(content / "sounds" / game));
        add(LevelSet::jobsOf(game, content / "levels" / game));
        if (game == "hub") add(fontJobs(fontRoot));
    }
    return plan;
}

}  // namespace tarvel::bake
