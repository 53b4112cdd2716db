// tarvel-pomzo-classic: composes, measures, shows and rates the classic levels. Every command but `compose`
// works on the table that the program was built with.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/storage/File.h"
#include "levels/pomzo/Console.h"
#include "levels/pomzo/ContactSheet.h"
#include "levels/pomzo/InParallel.h"
#include "levels/pomzo/classic/Composer.h"
#include "levels/pomzo/classic/Rating.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {
namespace {

// One set of settings serves all commands, and each command exposes only those that it reads. The
// paths are relative to the top of the source tree.
struct Options {
    std::string drawings = "tools/levels/pomzo/classic/drawings.txt";
    std::string table = "src/pomzo/levels/LevelLayoutTable_Pomzo.inc";
    std::string goals = "content/levels/pomzo/star-goals.txt";
    std::string wins = "tests/pomzo/levels/classic-wins.txt";
    std::string sheet;
    std::uint32_t seed = 1;
    int rounds = 40000;
    int first = 1;
    int last = kClassicLayoutCount;
    int tries = 50;
    int threads = 3;
};

/// True when every exact figure is met.
bool printFigures(Census census) {
    const std::vector<Census::Reading> readings = census.readings();
    int met = 0;
    for (const Census::Reading& reading : readings) {
        fmt::print("{} {}\n", reading.miss() == 0 ? "      " : "missed", reading.describe());
        met += reading.miss() == 0;
    }
    fmt::print("{} of {} figures are met\n", met, readings.size());
    // The result rests on the exact part of the shortfall, not on the count of figures printed
    // above.
    return census.shortfall().exact == 0 || fail("an exact figure is missed");
}

bool compose(const Options& options) {
    // A file that cannot be read counts as empty text, and so ends in the same message as one
    // without shapes.
    const Drawings drawings(readFile(options.drawings).value_or(""));
    if (drawings.shapes.empty()) return fail(fmt::format("no shapes in {}", options.drawings));
    Composer composer(drawings, options.seed);
    composer.anneal(options.rounds);
    // The table is written before the figures are judged: a missed figure fails the command but
    // leaves the new table in place. If the writing fails, no figures are printed.
    return write(options.table, composer.table()) && printFigures(composer.census());
}

bool drawSheet(const Options& options) {
    const BallGrid grid = ClassicBoard().grid();
    std::vector<SheetPanel> panels;
    for (int level = options.first; level <= options.last; ++level) {
        // The reference holds only until the next emplace_back, which may move the panels, so it
        // is taken afresh for each level.
        SheetPanel& panel = panels.emplace_back(SheetPanel{std::to_string(level)});
        for (const auto& [cell, colour] : classicLayout(level))
            panel.balls.push_back({grid.position(cell), colour});
    }
    return write(options.sheet, contactSheet(panels, 10));
}

void printWinRates(int first, std::span<const FairPlays> plays) {
    std::vector<double> rates;
    for (const FairPlays& level : plays) rates.push_back(level.winRate());
    printShares(first, rates);
}

bool play(const Options& options) {
    printWinRates(options.first, inParallel(options.first, options.last, options.threads,
                                            [&](int level) { return playFairly(level, options.tries); }));
    return true;
}

bool rateAll(const Options& options) {
    const std::vector<Rating> ratings = inParallel(1, kClassicLayoutCount, options.threads,
                                                   [&](int level) { return rate(level, options.tries); });
    std::vector<FairPlays> plays;
    std::vector<RecordedWin> wins;
    for (const Rating& rating : ratings) {
        plays.push_back(rating.plays);
        if (rating.win) {
            wins.push_back(*rating.win);
        } else {
            // Only reports, and lets the loop go on, so that one run names every level without a
            // win. The size serves as the level number because the ratings start at level 1 and
            // this level's plays have just been added; that relies on inParallel keeping the order
            // of the levels.
            fail(fmt::format("no three-star win was found for level {}", plays.size()));
        }
    }
    printWinRates(1, plays);
    // One level without a win keeps both files from being written, though the win rates are
    // already printed. The goals go first, and the wins are written only if that succeeds.
    return wins.size() == ratings.size() && write(options.goals, writeGoals(ratings)) &&
           write(options.wins, writeWins(wins));
}

int run(int argc, char** argv) {
    Options options;
    bool succeeded = false;
    CLI::App app("Pomzo's classic levels. Run it from the top of the source tree.");
    // Exactly one command has to be given. The option defaults are handed on when a subcommand is
    // created, so this must come before the commands below.
    app.require_subcommand(1)->option_defaults()->always_capture_default();
    const auto command = [&](const char* name, const char* help, bool (*action)(const Options&)) {
        // The callback runs later, during parsing, when the parameters of this lambda are gone;
        // hence action is captured by copy. The options and the result belong to run, which is
        // still active then, and can be captured by reference.
        return app.add_subcommand(name, help)->callback([&, action] {
            // The order of the two ends is tested here because a check on an option sees only its
            // own value. Commands without a range keep 1 and the last level, and so pass.
            succeeded = options.first <= options.last ? action(options) : fail("--first is after --last");
        });
    };

    CLI::App* composing = command("compose", "Write a new layout table", compose);
    composing->add_option("--drawings", options.drawings);
    composing->add_option("--table", options.table);
    composing->add_option("--seed", options.seed);
    composing->add_option("--rounds", options.rounds);
    command("figures", "Print each figure beside its target",
            [](const Options&) { return printFigures(Census::ofGame()); });
    CLI::App* showing = command("sheet", "Draw a contact sheet", drawSheet);
    // A name without dashes makes this a positional argument.
    showing->add_option("file", options.sheet, "The SVG file to write")->required();
    CLI::App* playing = command("play", "Print the fair solver's win rates", play);
    CLI::App* rating = command("rate", "Write the star goals and a three-star win for every level", rateAll);
    rating->add_option("--goals", options.goals);
    rating->add_option("--wins", options.wins);
    // rate is left out, since it covers all levels whatever the range.
    for (CLI::App* ranged : {showing, playing}) {
        ranged->add_option("--first", options.first)->check(CLI::Range(1, kClassicLayoutCount));
        ranged->add_option("--last", options.last)->check(CLI::Range(1, kClassicLayoutCount));
    }
    for (CLI::App* solving : {playing, rating}) {
        solving->add_option("--tries", options.tries)->check(CLI::PositiveNumber);
        solving->add_option("--threads", options.threads)->check(CLI::PositiveNumber);
    }

    // On a bad argument or a request for help, this macro returns from run with the exit code of
    // the library. Otherwise the chosen command has already run inside it, and the result below is
    // set.
    CLI11_PARSE(app, argc, argv);
    return succeeded ? 0 : 1;
}

}  // namespace
}  // namespace tarvel::pomzo::levels

int main(int argc, char** argv) {
    return tarvel::pomzo::levels::run(argc, argv);
}
