// tarvel-bake: turns content/ into the assets that the games load. See docs/content.md.
#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "bake/Bake.h"
#include "bake/Fonts.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/Expander.h"
#include "bake/art/Rasterizer.h"

namespace tarvel::bake {
namespace {

// The parser writes straight into these fields, so a value set here is the default for an option
// that is not given.
struct Options {
    fs::path content = "content";
    fs::path fontRoot = "/usr/share";
    std::vector<std::string> games;
    Oven oven;
    fs::path contact;
    std::string only;
};

// Draws the chosen games' pictures into one PNG, without the ledger or the jobs.
void writeContactSheet(const Options& options) {
    ArtLibrary library(options.content / "art");
    std::vector<Picture> pictures;
    for (const std::string& game : options.games) {
        for (Picture& picture : expandPictures(library, game)) {
            // An empty filter is found in every name, so leaving out --only keeps all the
            // pictures.
            if (picture.name.find(options.only) != std::string::npos) pictures.push_back(std::move(picture));
        }
    }
    if (pictures.empty()) throw BakeError(options.contact.string(), "there are no pictures to show");
    writeOutput(options.contact, encodePng(drawContactSheet(pictures)));
    fmt::print("{} pictures in {}\n", pictures.size(), options.contact.string());
}

/// Changes whenever the program is linked again, or a font that pictures are lettered in is replaced.
std::string versionOf(const fs::path& program, std::vector<fs::path> files) {
    // The program's own write time counts like a font's.
    files.push_back(program);
    std::string version;
    for (const fs::path& file : files) {
        // With an error code the call does not throw; a file that cannot be read adds the lowest
        // time instead.
        std::error_code unknown;
        version += fmt::format("{}-", fs::last_write_time(file, unknown).time_since_epoch().count());
    }
    return version;
}

// Reads the command line, sets the fonts and then either draws a contact sheet or bakes.
// Exceptions pass through to main.
int run(int argc, char** argv) {
    Options options;
    CLI::App app("Turns content/ into the assets that the games load.");
    app.add_option("games", options.games,
                   "hub, tracel, pomzo, zirna, fusa or dubbla; all when none is named");
    app.add_option("--content", options.content, "The folder of sources")->capture_default_str();
    app.add_option("--font-root", options.fontRoot, "Holds the font packages' fonts/ and doc/ folders");
    app.add_option("--jobs", options.oven.threads, "Assets to bake at once")->check(CLI::Range(1, 256));
    // Exactly one task must be given; none or both is a usage error.
    auto* task = app.add_option_group("task")->require_option(1);
    auto* assets = task->add_option("--assets", options.oven.assets, "Bake into this folder");
    auto* contact = task->add_option("--contact", options.contact, "Draw the games' pictures into this PNG");
    // The ledger is declared inside the call because nothing else needs its option object. Naming
    // an asset folder without a ledger is refused.
    assets->needs(app.add_option("--ledger", options.oven.ledger, "The file that remembers what is baked"));
    app.add_option("--only", options.only, "Draw only the pictures with this in their name")->needs(contact);
    // On a usage error or a request for help, this macro returns from run with the parser's exit
    // code.
    CLI11_PARSE(app, argc, argv);

    // Comes before both tasks, so that no picture is lettered in a font of the machine's own.
    useOnlyFonts(faceFiles(options.fontRoot));
    // The option object is true when --contact was given.
    if (*contact) {
        writeContactSheet(options);
        return 0;
    }
    // Set before baking starts, so that the oven has it while it works through the jobs.
    options.oven.version = versionOf(argv[0], faceFiles(options.fontRoot));
    const int count = options.oven.bake(planJobs(options.content, options.fontRoot, options.games));
    if (count > 0) fmt::print("Assets baked: {}\n", count);
    return 0;
}

}  // namespace
}  // namespace tarvel::bake

// A fault anywhere below ends as one message on stderr and exit code 1.
int main(int argc, char** argv) {
    try {
        return tarvel::bake::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
