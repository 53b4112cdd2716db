// tarvel-pomzo-action: composes, shows and rates the action puzzles, working on their texts in content/.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <numeric>

#include "bake/Source.h"
#include "levels/pomzo/Console.h"
#include "levels/pomzo/ContactSheet.h"
#include "levels/pomzo/InParallel.h"
#include "levels/pomzo/action/Composer.h"
#include "levels/pomzo/action/DesignRules.h"
#include "levels/pomzo/action/Trials.h"
#include "pomzo/action/rules/ActionGrid.h"
#include "pomzo/action/rules/ActionLevelText.h"

namespace tarvel::pomzo::levels::action {
namespace {

// These paths are relative, so they depend on the folder that the tool is started from.
constexpr auto kLevelFolder = "content/levels/pomzo/action";
constexpr auto kDrawingFolder = "tools/levels/pomzo/action";
constexpr auto kWinsFile = "tests/pomzo/levels/action-wins.txt";
constexpr int kLevelsPerFile = 20;
/// `play` uses seeds that `rate` has not, so that it checks the shot counts rather than repeats them.
constexpr std::uint32_t kFirstCheckSeed = 100001;

// One set for all the commands. The parser writes straight into these fields, and what it leaves
// alone keeps the default given here.
struct Options {
    /// The levels to work on.
    std::vector<int> numbers;
    std::string sheet;
    std::uint32_t seed = 1;
    int tries = 30;
    int threads = 3;
};

Levels readLevels() {
    Levels levels;
    for (const auto& file : bake::listSources(kLevelFolder, ".txt")) {
        ActionLevelText text = parseActionLevels(bake::readSource(file));
        if (!text.error.empty()) throw bake::BakeError(file.string(), text.error);
        // merge() does not replace: if two files hold the same number, the level that was read
        // first stays.
        levels.merge(text.levels);
    }
    return levels;
}

// Builds the full text of every page before it writes the first one, so `levels` must hold all the
// levels and not just the chosen ones. Writing stops at the first page that fails.
bool writeLevels(const Levels& levels) {
    std::map<int, std::string> files;
    for (const auto& [number, level] : levels) {
        // Levels 1 to 20 go to page 0 and level 21 starts page 1, which becomes 021-040.txt.
        std::string& text = files[(number - 1) / kLevelsPerFile];
        if (text.empty()) text = "// A page of the map. docs/content.md explains the notation.\n";
        text += '\n' + formatActionLevel(number, level);
    }
    return std::ranges::all_of(files, [](const auto& file) {
        const int first = file.first * kLevelsPerFile + 1;
        return write(fmt::format("{}/{:03}-{:03}.txt", kLevelFolder, first, first + kLevelsPerFile - 1),
                     file.second);
    });
}

/// What `work` gives for each of the chosen levels, in their order.
auto forChosen(const Options& options, auto work) {
    // The last index is inclusive, so an empty choice gives the range 0 to -1. `work` may run on
    // several threads at once and should only read what it shares.
    return inParallel(0, static_cast<int>(options.numbers.size()) - 1, options.threads,
                      [&](int index) { return work(options.numbers[index]); });
}

// Looks at all the levels, whichever were chosen, and reports every fault rather than the first.
bool check(const Options&, Levels& levels) {
    const std::vector<std::string> faults = faultsOf(levels);
    for (const std::string& fault : faults) fail(fault);
    return faults.empty();
}

bool compose(const Options& options, Levels& levels) {
    Options composed = options;
    // Hand-made levels are passed over even when they are asked for by number. From here on the
    // drafts go with composed.numbers, not with options.numbers.
    std::erase_if(composed.numbers, isHandMade);
    const Composer composer(kDrawingFolder);
    const auto drafts =
        forChosen(composed, [&](int number) { return composer.compose(number, options.seed); });
    bool complete = true;
    for (std::size_t i = 0; i < drafts.size(); ++i) {
        if (drafts[i]) {
            levels[composed.numbers[i]] = *drafts[i];
        } else {
            // The level keeps the text it had, and the others are still written, but the command
            // ends as failed.
            complete = fail(fmt::format("no set piece fits level {}", composed.numbers[i]));
        }
    }
    // The order matters: the levels are written before they are checked, so a broken rule is
    // reported about what is already on disk. `complete` comes last so that a missing draft does
    // not keep the check from running.
    return writeLevels(levels) && check(options, levels) && complete;
}

bool drawSheet(const Options& options, Levels& levels) {
    // Serves only to turn cells into positions.
    const ActionGrid grid;
    std::vector<SheetPanel> panels;
    for (const int number : options.numbers) {
        const ActionLevel& level = levels.at(number);
        SheetPanel& panel = panels.emplace_back(SheetPanel{fmt::format("{}: {} shots", number, level.shots)});
        for (const auto& [cell, item] : level.balls) {
            // Formats a row with this one ball in it to get the sign that the level texts use.
            const std::string sign = formatActionRows({{Cell{}, item}});
            panel.balls.push_back({grid.position(cell), item.colour, item.kind == ITEM_NORMAL ? "" : sign});
        }
    }
    return write(options.sheet, contactSheet(panels, 10));
}

// trials[i] must belong to options.numbers[i]. The shot counts come from `levels`, so rate() has
// to store the new ones before it calls this.
void printOutcomes(const Options& options, const Levels& levels, std::span<const Trials> trials) {
    for (const auto& [stars, heading] : {std::pair{1, "games won"}, {3, "games with three stars"}}) {
        std::vector<double> shares;
        for (std::size_t i = 0; i < trials.size(); ++i)
            shares.push_back(trials[i].shareWith(stars, levels.at(options.numbers[i]).shots));
        fmt::print("{}\n", heading);
        printShares(options.numbers.front(), shares);
    }
}

bool play(const Options& options, Levels& levels) {
    printOutcomes(options, levels, forChosen(options, [&](int number) {
                      return Trials(levels.at(number), options.tries, kFirstCheckSeed);
                  }));
    return true;
}

bool rate(const Options& options, Levels& levels) {
    // The shot counts that the levels have now do not matter, since Trials replaces them with its
    // own.
    const auto trials =
        forChosen(options, [&](int number) { return Trials(levels.at(number), options.tries); });
    std::vector<RecordedWin> wins = readWins(bake::readSource(kWinsFile)).value();
    bool complete = true;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const int number = options.numbers[i];
        const int shots = levels.at(number).shots = trials[i].shotsFor(briefFor(number));
        // The old win goes even if no new one is found, for it was recorded with another shot
        // count. Wins of levels that were not chosen stay.
        std::erase_if(wins, [&](const RecordedWin& win) { return win.level == number; });
        if (const std::optional<RecordedWin> win = trials[i].bestWin(number, shots)) {
            wins.push_back(*win);
        } else {
            complete = fail(fmt::format("no three-star win was found for level {}", number));
        }
    }
    std::ranges::sort(wins, {}, &RecordedWin::level);
    printOutcomes(options, levels, trials);
    // Both files are written even when some level has no win. Only the result tells of it.
    return writeLevels(levels) && write(kWinsFile, writeWins(wins)) && complete;
}

int run(int argc, char** argv) {
    // Declared before the app, which keeps references to these fields until parsing is over.
    Options options;
    bool succeeded = false;
    CLI::App app("Pomzo's action puzzles. Run it from the top of the source tree.");
    // Has to come before the commands are added, because they take over these defaults when they
    // are created.
    app.require_subcommand(1)->option_defaults()->always_capture_default();
    const auto command = [&](const char* name, const char* help, bool (*action)(const Options&, Levels&)) {
        // The callback runs during parsing, after this lambda has returned, so it needs its own
        // copy of `action`. The other captures live in run().
        return app.add_subcommand(name, help)->callback([&, action] {
            if (options.numbers.empty()) {
                options.numbers.resize(kActionLevelCount);
                std::iota(options.numbers.begin(), options.numbers.end(), 1);
            }
            Levels levels = readLevels();
            succeeded = action(options, levels);
        });
    };

    command("check", "Print the design rules that are broken", check);
    CLI::App* composing = command("compose", "Write anew the levels that are not hand-made", compose);
    composing->add_option("--seed", options.seed);
    CLI::App* showing = command("sheet", "Draw a contact sheet", drawSheet);
    showing->add_option("file", options.sheet, "The SVG file to write")->required();
    CLI::App* playing = command("play", "Print how the fair solver fares", play);
    CLI::App* rating = command("rate", "Write the shot counts and a three-star win for each level", rate);
    for (CLI::App* each : {composing, showing, playing, rating}) {
        each->add_option("levels", options.numbers, "Their numbers; all when none is given")
            ->check(CLI::Range(1, kActionLevelCount));
        if (each != showing) each->add_option("--threads", options.threads)->check(CLI::PositiveNumber);
    }
    for (CLI::App* each : {playing, rating})
        each->add_option("--tries", options.tries)->check(CLI::PositiveNumber);

    // Runs the chosen command through its callback, which sets `succeeded`. On a wrong argument or
    // a call for help, the macro itself returns from run().
    CLI11_PARSE(app, argc, argv);
    return succeeded ? 0 : 1;
}

}  // namespace
}  // namespace tarvel::pomzo::levels::action

// Errors that the commands throw, such as a level number that `at` does not find, end up here as a
// message and exit code 1.
int main(int argc, char** argv) try {
    return tarvel::pomzo::levels::action::run(argc, argv);
} catch (const std::exception& error) {
    tarvel::pomzo::levels::fail(error.what());
    return 1;
}
