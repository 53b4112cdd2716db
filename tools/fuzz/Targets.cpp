/*
 * Runs a fuzzer's bytes through the app. Two targets check round trips: what was accepted must
 * survive being written out and parsed again, or std::abort ends the process. The other two read
 * the bytes as choices that damage a good property list, put it where a new Driver will find it,
 * open a screen and let a Monkey play. The same bytes give the same choices.
 */
#include "fuzz/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "drive/AssetOverlay.h"
#include "drive/BuildAssets.h"
#include "engine/app/Services.h"
#include "engine/storage/File.h"
#include "engine/storage/PropertyList.h"
#include "monkey/Monkey.h"
#include "shell/bridge/Bridge.h"
#include "shell/bridge/Envelope.h"

namespace tarvel::fuzz {
namespace {

namespace fs = std::filesystem;

/// Hands out the fuzzer's bytes as choices, and zeros when they run out.
class Choices {
public:
    explicit Choices(std::string_view bytes) : bytes_(bytes) {}

    bool empty() const { return bytes_.empty(); }

    // Gives a number from 0 to count - 1, so count must be above zero. It takes only the bytes
    // that cover the range, highest first: none for 1, one for 256, two for 65536.
    int below(std::size_t count) {
        std::size_t number = 0;
        for (std::size_t range = 1; range < count && !empty(); range <<= 8) {
            number = number << 8 | static_cast<unsigned char>(bytes_.front());
            bytes_.remove_prefix(1);
        }
        return static_cast<int>(number % count);
    }

    Value oddValue() {
        const Value odd[] = {INT_MAX, INT_MIN, 1e300,       -1e30,      0.5,
                             "x",     true,    ValueList(), ValueMap(), Value()};
        // Kind 0 gives -4 to 15, kind 1 gives -2000 to 63535, and kind 2 one of the ten odd
        // values.
        const int kind = below(3);
        return kind == 0   ? Value(below(256) % 20 - 4)
               : kind == 1 ? Value(below(65536) - 2000)
                           : odd[below(std::size(odd))];
    }

private:
    std::string_view bytes_;
};

/// Replaces, drops or copies over one value somewhere inside.
Value damaged(const Value& value, Choices& choices) {
    const auto damageOneOf = [&](auto container, auto valueOf) {
        const auto any = [&] { return std::next(container.begin(), choices.below(container.size())); };
        Value& victim = valueOf(*any());
        victim = choices.below(8) == 7 ? Value(valueOf(*any())) : damaged(victim, choices);
        return Value(std::move(container));
    };
    // One choice in sixteen replaces the whole value here. Plain values and empty containers
    // always fall through to that, which ends the recursion.
    if (choices.below(16) < 15) {
        if (!value.asMap().empty())
            return damageOneOf(value.asMap(), [](auto& entry) -> Value& { return entry.second; });
        if (!value.asList().empty())
            return damageOneOf(value.asList(), [](Value& entry) -> Value& { return entry; });
    }
    return choices.oddValue();
}

std::string damagedText(Value content, Choices& choices) {
    // Up to 32 damages, as a count of 0 still allows one. Without the check for empty, choices
    // that have run out would still turn a value into -4.
    for (int count = choices.below(32); count >= 0 && !choices.empty(); --count)
        content = damaged(content, choices);
    return formatPropertyList(content.asMap());
}

Value readList(const fs::path& path) {
    return parsePropertyList(readFile(path).value()).value();
}

/// Every file that the app writes, as a long spell of play leaves it.
const std::vector<std::pair<std::string, Value>>& goodSaves() {
    // Built once, as the long play is too much to repeat for each input, and with a fixed seed, so
    // that the inputs all start from the same files.
    static const auto saves = [] {
        drive::Driver app({});
        drive::Monkey(app, 1).play(20'000);
        std::vector<std::pair<std::string, Value>> files;
        for (const auto& file : fs::directory_iterator(app.dataFolder())) {
            files.emplace_back(file.path().filename(), readList(file));
        }
        // A folder is listed in no fixed order, but an index from the input has to pick the same
        // file each time.
        std::ranges::sort(files, {}, [](const auto& file) { return file.first; });
        return files;
    }();
    return saves;
}

}  // namespace

void propertyList(std::string_view bytes) {
    const auto content = parsePropertyList(bytes);
    if (content && !parsePropertyList(formatPropertyList(*content))) std::abort();
}

void bridgeCall(std::string_view bytes) {
    std::string heard;
    const auto handler = [&](Node* /*target*/, const Value& parameters) {
        heard = Envelope{"echo", parameters}.format();
    };
    bridge().registerHandler("fuzz", "ping", handler, nullptr);
    bridge().receive(std::string(bytes).c_str());
    // The handler holds heard by reference, so it must be gone before this function returns.
    bridge().removeGroup("fuzz");
    // Whatever came in can go out again, and come back the same.
    if (!heard.empty() && Envelope::parse(heard.c_str()).value().format() != heard) std::abort();
}

void saveFile(std::string_view bytes) {
    Choices choices(bytes);
    const drive::TemporaryFolder data;
    const int victim = choices.below(goodSaves().size());
    const int screenChoice = choices.below(256);
    const int seed = choices.below(256);
    for (const auto& [name, content] : goodSaves()) {
        // An empty Choices makes no damage, so the other files keep their good content.
        Choices none({});
        const bool isVictim = name == goodSaves()[victim].first;
        std::ofstream(fs::path(data.path()) / name) << damagedText(content, isVictim ? choices : none);
    }

    drive::Driver app({.dataFolder = data.path()});
    // One byte picks both: with five games, 13 gives game 13 % 5 = 3 and screen 13 / 5 = 2,
    // counted from 0.
    const drive::Game& game = app.games()[screenChoice % app.games().size()];
    const drive::Screen& screen = game.screens[screenChoice / app.games().size() % game.screens.size()];
    drive::Numbers numbers;
    for (const drive::Numbers& allowed : screen.choices) numbers.push_back(allowed[seed % allowed.size()]);
    app.open(screen.name, numbers);
    app.frames(20);
    drive::Monkey(app, seed).play(15);
    director().compose(kScreenSize);
}

void levelFile(std::string_view bytes) {
    Choices choices(bytes);
    // The file and the numbers below go together: level 7 damages Level_2_7.plist and opens stage
    // 7 of pack 2, or damages LevelActionPuzzle_42.plist and opens level 42.
    const int level = 1 + choices.below(50);
    const struct {
        std::string path;
        const char* screen;
        drive::Numbers numbers;
    } kinds[] = {
        {fmt::format("Tracel/Levels_2/Level_2_{}.plist", level), "tracel-stage", {2, level}},
        {fmt::format("Pomzo/levelAcionPuzzle/LevelActionPuzzle_{}.plist", 6 * level),
         "pomzo-action",
         {6 * level}},
        {"Pomzo/DataGoalStarLevel.plist", "pomzo-classic", {level}},
    };
    const auto& kind = kinds[choices.below(std::size(kinds))];
    const int seed = choices.below(256);
    static drive::AssetOverlay overlay(drive::buildAssetFolder());
    // The good text comes from the build folder, not the overlay, so damage from earlier inputs
    // does not pile up.
    overlay.replace(kind.path,
                    damagedText(readList(fs::path(drive::buildAssetFolder()) / kind.path), choices));

    drive::Driver app({.assetFolder = overlay.path()});
    app.open(kind.screen, kind.numbers);
    app.wait(3);
    drive::Monkey(app, seed).play(15);
    director().compose(kScreenSize);
}

}  // namespace tarvel::fuzz
