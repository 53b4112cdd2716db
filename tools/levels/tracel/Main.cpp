// tarvel-tracel-stages: generates Tracel's packs, measures them and draws contact sheets of them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/storage/File.h"
#include "levels/tracel/ContactSheet.h"
#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Doubling.h"
#include "levels/tracel/Generator.h"
#include "levels/tracel/Motifs.h"
#include "levels/tracel/RandomWalk.h"
#include "levels/tracel/Statement.h"

namespace tarvel::tracel {
namespace {

namespace fs = std::filesystem;

const fs::path kPackFolder = "content/levels/tracel";
const fs::path kMotifFolder = "tools/levels/tracel/motifs";
const fs::path kRejectsFile = "tools/levels/tracel/rejects.txt";

template <class Parser>
auto parseFile(const fs::path& path, Parser parse) {
    const auto text = readFile(path);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    try {
        return parse(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

Pack readPack(int number) {
    return parseFile(kPackFolder / packFileName(number), parsePack);
}

std::set<std::string> parseRejects(std::string_view text) {
    std::set<std::string> names;
    forEachStatement(text, [&](const Statement& statement) {
        for (const std::string& seed : statement.words) names.insert(statement.keyword + " " + seed);
    });
    return names;
}

std::set<fs::path> motifFiles() {
    return {fs::directory_iterator(kMotifFolder), fs::directory_iterator()};
}

/// Names every faulty motif before it throws.
std::vector<Stage> readSoundMotifs() {
    std::vector<Stage> motifs;
    bool sound = true;
    Random random;
    for (const fs::path& file : motifFiles()) {
        for (const Stage& motif : parseFile(file, parseMotifs)) {
            Fault fault = findLayoutFault(motif.figure);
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

void generate() {
    const GeneratorInput input{readPack(1), readSoundMotifs(), parseFile(kRejectsFile, parseRejects)};
    int number = 1;
    for (const Pack& drawings : chooseDrawings(input)) {
        const fs::path path = kPackFolder / packFileName(++number);
        const std::string text = fmt::format("# Pack {}, written by `tarvel-tracel-stages generate`.\n{}",
                                             number, formatPack(tunePack(number, drawings)));
        if (const auto error = replaceFile(path, text)) throw std::system_error(error, path);
        fmt::print("{}\n", path.string());
    }
}

void measure(int pack) {
    constexpr int kWalkers = 8000;
    Random random;
    int number = 0;
    fmt::print("stage  lines  one-way  twice  difficulty\n");
    for (const auto& [name, figure] : readPack(pack)) {
        const Fault fault = findFault(figure);
        fmt::print("{:5}  {:5}  {:7}  {:5}  {:10.1f}  {}{}\n", ++number, figure.lines.size(),
                   figure.oneWayLines.size(), figure.drawTwiceLines.size(),
                   measureDifficulty(figure, kWalkers, random), name, fault ? ": " + *fault : "");
    }
}

void drawSheets(const fs::path& folder) {
    const auto draw = [&](const fs::path& source, auto parse) {
        writeContactSheet(parseFile(source, parse), folder / source.filename().replace_extension(".png"));
    };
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
