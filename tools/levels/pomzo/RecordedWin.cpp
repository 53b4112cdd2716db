/*
 * Turns recorded wins into lines of text and back, skipping blank and # lines, and refuses the
 * whole text if one line is bad.
 */
#include "levels/pomzo/RecordedWin.h"

#include <fmt/format.h>

#include <sstream>

#include "pomzo/rules/Trigonometry.h"

namespace tarvel::pomzo::levels {
namespace {

constexpr float kTapDistance = 200;
constexpr char kSwapMark = 's';

std::optional<RecordedWin> readWin(const std::string& line) {
    std::istringstream words(line);
    RecordedWin win;
    if (!(words >> win.level >> win.seed)) return std::nullopt;
    for (char first = 0; words >> first;) {
        Move move{.swaps = first == kSwapMark};
        // The character may be the start of the number, so it goes back: in "3 17 s-12.5 40" the s
        // is used up, but the 4 must be read again.
        if (!move.swaps) words.unget();
        if (!(words >> move.aim)) return std::nullopt;
        win.moves.push_back(move);
    }
    return win;
}

}  // namespace

Vec2 tapFor(Vec2 gun, float aim) {
    // Aim is measured from straight up: 0 taps 200 above the gun, 90 taps 200 to its right.
    const float radians = aim * kRadiansPerDegree;
    return gun + Vec2{sine(radians), cosine(radians)} * kTapDistance;
}

std::string writeWins(std::span<const RecordedWin> wins) {
    std::string text = "# level, seed, and the aim of each shot in degrees; s swaps the balls first\n";
    for (const RecordedWin& win : wins) {
        text += fmt::format("{} {} ", win.level, win.seed);
        for (const Move& move : win.moves) {
            text += ' ';
            if (move.swaps) text += kSwapMark;
            // fmt writes the shortest digits that read back as the same number, so a replay gets
            // the exact aim.
            text += fmt::format("{}", move.aim);
        }
        text += '\n';
    }
    return text;
}

std::optional<std::vector<RecordedWin>> readWins(std::string_view text) {
    std::vector<RecordedWin> wins;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::optional<RecordedWin> win = readWin(line);
        if (!win) return std::nullopt;
        wins.push_back(std::move(*win));
    }
    return wins;
}

}  // namespace tarvel::pomzo::levels
