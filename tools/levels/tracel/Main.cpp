// tarvel-tracel-stages: generates Tracel's packs, measures them and draws contact sheets of them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <future>

#include "levels/tracel/ContactSheet.h"
#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Doubling.h"
#include "levels/tracel/Generator.h"
#include "levels/tracel/Motifs.h"
#include "levels/tracel/RandomWalk.h"

namespace tarvel::tracel {
namespace {

namespace fs = std::filesystem;

// These paths are relative, so they are looked up from the folder in which the tool is started.
const fs::path kPackFolder = "content/levels/tracel";
const fs::path kMotifFolder = "tools/levels/tracel/motifs";
const fs::path kRejectsFile = "tools/levels/tracel/rejects.txt";

Pack readPack(int number) {
    return parsePack(bake::readLines(kPackFolder / packFileName(number)));
}

std::set<std::string> readRejects() {
    std::set<std::string> names;
    for (const bake::SourceLine& line : bake::readLines(kRejectsFile)) {
        const std::vector<std::string> words = line.words();
        // The first word is a family and the others are seeds. Each pair is joined with one space,
        // just as the generator names its ornaments, because the names are compared as whole
        // strings.
        for (std::size_t i = 1; i < words.size(); ++i) names.insert(words[0] + " " + words[i]);
    }
    return names;
}

std::vector<fs::path> motifFiles() {
    return bake::listSources(kMotifFolder, ".txt");
}

/// Names every faulty motif before it throws.
std::vector<Stage> readSoundMotifs() {
    std::vector<Stage> motifs;
    bool sound = true;
    Random random;
    for (const fs::path& file : motifFiles()) {
        for (const Stage& motif : parseMotifs(bake::readLines(file))) {
            // Only the layout is tested, since motifs have no arrows or hints yet.
            Fault fault = findLayoutFault(motif.figure);
            // The test for lines must come first, because solvableVersions reads the first dot.
            // This fault replaces the one from the layout.
            if (motif.figure.lines.empty() || solvableVersions(motif.figure, random).empty()) {
                fault = "it is not in one piece";
            }
            if (fault) fmt::print(stderr, "{}: {}\n", motif.name, *fault);
            sound = sound && !fault;
            motifs.push_back(motif);
        }
    }
    if (!sound) throw std::runtime_error("some motifs break the design rules");
    return motifs;
}

void writePack(int number, const Pack& drawings) {
    const fs::path path = kPackFolder / packFileName(number);
    // The tuning takes place here, within the job that writes the pack. The file is written only
    // once the whole text is ready.
    bake::writeOutput(path, fmt::format("// Pack {}, written by `tarvel-tracel-stages generate`.\n{}", number,
                                        formatPack(tunePack(number, drawings))));
    fmt::print("{}\n", path.string());
}

void generate() {
    constexpr std::size_t kJobs = 3;
    // Pack 1 is only read. The drawings are chosen before any job starts, because each pack
    // depends on what the earlier ones took.
    const std::vector<Pack> packs = chooseDrawings({readPack(1), readSoundMotifs(), readRejects()});
    std::vector<std::future<void>> jobs;
    for (std::size_t job = 0; job < kJobs; ++job) {
        // `packs` is shared by reference and `job` is copied, as the loop goes on to change it.
        // `packs` must be declared before `jobs`: the futures are then destroyed first, and each
        // waits for its thread, even when an error cuts this function short.
        jobs.push_back(std::async(std::launch::async, [&packs, job] {
            // Large and small packs are mixed in each job: with nine packs, the first job takes 2,
            // 5 and 8.
            for (std::size_t i = job; i < packs.size(); i += kJobs) {
                writePack(kFirstGeneratedPack + static_cast<int>(i), packs[i]);
            }
        }));
    }
    // get() also passes on an exception from the job, which would otherwise go unnoticed.
    for (auto& job : jobs) job.get();
}

void measure(int pack) {
    constexpr int kWalkers = 8000;
    // One Random serves all stages in turn, so a change to one stage can slightly shift the
    // figures of those after it.
    Random random;
    int number = 0;
    fmt::print("stage  lines  one-way  twice  difficulty\n");
    for (const auto& [name, figure] : readPack(pack)) {
        // A fault is printed beside the stage and does not stop the list, so one run shows the
        // first fault of every stage.
        const Fault fault = findFault(figure);
        fmt::print("{:5}  {:5}  {:7}  {:5}  {:10.1f}  {}{}\n", ++number, figure.lines.size(),
                   figure.oneWayLines.size(), figure.drawTwiceLines.size(),
                   measureDifficulty(figure, kWalkers, random), name, fault ? ": " + *fault : "");
    }
}

void drawSheets(const fs::path& folder) {
    const auto draw = [&](const fs::path& source, auto parse) {
        // The picture keeps the name of its source, so pack-02.txt becomes pack-02.png.
        writeContactSheet(parse(bake::readLines(source)),
                          folder / source.filename().replace_extension(".png"));
    };
    // The folder may exist already; that is no error.
    fs::create_directories(folder);
    for (const fs::path& file : motifFiles()) draw(file, parseMotifs);
    for (int pack = 1; pack <= kPackCount; ++pack) draw(kPackFolder / packFileName(pack), parsePack);
}

int run(int argc, char** argv) {
    CLI::App app("Works on Tracel's stages. Run it in the project's top folder.");
    app.require_subcommand(1);
    app.add_subcommand("generate", "Write packs 2 to 10 afresh")->callback(generate);
    app.add_subcommand("measure", "List a pack's stages with their difficulty and their faults")
        ->add_option_function<int>("pack", measure)
        ->check(CLI::Range(1, kPackCount))
        ->required();
    app.add_subcommand("sheets", "Draw a contact sheet of each pack and of each file of motifs")
        ->add_option_function<std::string>("folder", drawSheets)
        ->required();
    // The callbacks run during parsing. The macro itself deals with errors in the arguments and
    // returns their exit code, while exceptions from the work go on to main.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace tarvel::tracel

int main(int argc, char** argv) {
    try {
        return tarvel::tracel::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
