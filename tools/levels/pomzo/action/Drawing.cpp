/*
 * Converts between level text, the game's balls and a sparse map of signs, and measures such maps.
 * Offsets count half cells, so neighbours within a line are two apart and those in the next line
 * one. The map is sorted by line and then by offset, and much here leans on that: the first key is
 * in the top line and the last in the lowest. Linked balls are found by taking them out of a copy.
 */
#include "levels/pomzo/action/Drawing.h"

#include <algorithm>
#include <ranges>
#include <sstream>
#include <utility>

#include "pomzo/action/rules/ActionLevelText.h"

namespace tarvel::pomzo::levels::action {
namespace {

constexpr char kEmpty = '.';
// A sign that is missing here goes unseen by kindsOf, and so by the rules about lessons.
constexpr std::string_view kKinds = "oWEX=C?*P";

Drawing centred(const Drawing& drawing) {
    if (drawing.empty()) return drawing;
    const auto [left, right] = std::ranges::minmax(drawing | std::views::keys, {}, &Spot::offset);
    // Columns 4 to 10 move by -7 and become -3 to 3. An odd sum cannot be halved evenly: 4 to 9
    // move by -6 and become -2 to 3. An odd shift flips the parity, but of all balls together.
    return moved(drawing, {0, -(left.offset + right.offset) / 2});
}

/// Takes out of `rest` the ball at `start` and all that are linked to it through balls that `follows` likes.
int takeLinked(Drawing& rest, Spot start, std::predicate<char> auto&& follows) {
    const auto ball = rest.find(start);
    if (ball == rest.end() || !follows(ball->second)) return 0;
    // Erasing before the neighbours are visited keeps the recursion from coming back here. `start`
    // must be a copy, since callers pass the key of the very entry that goes.
    rest.erase(ball);
    int taken = 1;
    for (const Spot next : start.around()) taken += takeLinked(rest, next, follows);
    return taken;
}

std::set<char> signsOf(const Drawing& drawing, std::predicate<char> auto&& counts) {
    auto signs = drawing | std::views::values | std::views::filter(counts);
    return {signs.begin(), signs.end()};
}

}  // namespace

// Each step to another line also covers one half cell sideways, and the rest is covered two at a
// time: from {0, 0} to {2, 6} takes 2 + (6 - 2) / 2 = 4 steps. Both spots must have the same
// parity.
int Spot::distanceTo(Spot other) const {
    const int lines = std::abs(line - other.line);
    return lines + std::max(0, std::abs(offset - other.offset) - lines) / 2;
}

std::array<Spot, 6> Spot::around() const {
    // Clockwise from the right, as lines count downwards. Fingerprints take their bits in this
    // order.
    std::array<Spot, 6> spots{{{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}}};
    for (Spot& spot : spots) spot = spot + *this;
    return spots;
}

std::vector<Drawing> readDrawings(std::string_view text) {
    std::vector<Drawing> drawings;
    Drawing drawing;
    // A drawing is stored only on reaching an empty row, so the added line ends make sure that the
    // last one is closed.
    std::istringstream lines(std::string(text) + "\n\n");
    int line = 0;
    for (std::string row; std::getline(lines, row);) {
        if (row.starts_with("//")) continue;
        for (int column = 0; const char sign : row) {
            if (sign != ' ' && sign != kEmpty) drawing[{line, column}] = sign;
            ++column;
        }
        // A row of dots or spaces is not empty, so it counts as a line and leaves a gap within the
        // drawing.
        line = row.empty() ? 0 : line + 1;
        if (row.empty() && !drawing.empty()) drawings.push_back(centred(std::exchange(drawing, {})));
    }
    return drawings;
}

Drawing drawingOf(const ActionLevel& level) {
    Drawing drawing;
    std::istringstream rows(formatActionRows(level.balls));
    int line = 0;
    for (std::string row; std::getline(rows, row, '/'); ++line) {
        // Odd lines start half a cell further right, which gives all cells the same parity.
        for (Spot spot{line, line % 2}; const char sign : row) {
            if (sign != kEmpty) drawing[spot] = sign;
            spot.offset += 2;
        }
    }
    return centred(drawing);
}

std::vector<ActionLevel::Ball> ballsOf(const Drawing& drawing) {
    std::vector<std::string> rows(depthOf(drawing), std::string(kActionColumns, kEmpty));
    // Mixed parities could put two balls in one column. Lines must not be negative, as they index
    // the rows directly.
    for (const auto& [spot, sign] : drawing) {
        // The board's middle lies between two possible axes; the parity says which one this is.
        rows[spot.line].at((spot.offset + kActionColumns - 1 + spot.parity()) / 2) = sign;
    }
    std::string text;
    for (const std::string& row : rows) text += row + '/';
    return parseActionRows(text).value();
}

char signAt(const Drawing& drawing, Spot spot) {
    const auto found = drawing.find(spot);
    return found == drawing.end() ? '\0' : found->second;
}

bool isColour(char sign) {
    return sign >= '0' && sign < '0' + kColourCount;
}

int depthOf(const Drawing& drawing) {
    return drawing.empty() ? 0 : drawing.rbegin()->first.line + 1;
}

Drawing mirrored(const Drawing& drawing) {
    Drawing turned;
    for (const auto& [spot, sign] : drawing) turned[spot.mirrored()] = sign;
    return turned;
}

Drawing moved(const Drawing& drawing, Spot by) {
    Drawing shifted;
    // The same shift for every ball keeps their order, so each new one belongs at the end.
    for (const auto& [spot, sign] : drawing) shifted.emplace_hint(shifted.end(), spot + by, sign);
    return shifted;
}

bool hangsFromTop(const Drawing& drawing) {
    Drawing rest = drawing;
    while (!rest.empty() && rest.begin()->first.line == 0)
        takeLinked(rest, rest.begin()->first, [](char) { return true; });
    return rest.empty();
}

std::set<char> coloursOf(const Drawing& drawing) {
    return signsOf(drawing, isColour);
}

std::set<char> kindsOf(const Drawing& drawing) {
    return signsOf(drawing, [](char sign) { return kKinds.find(sign) != std::string_view::npos; });
}

int countOf(const Drawing& drawing, char sign) {
    return static_cast<int>(std::ranges::count(drawing | std::views::values, sign));
}

std::vector<int> patchesOf(const Drawing& drawing) {
    std::vector<int> sizes;
    Drawing rest = drawing;
    while (!rest.empty()) {
        // Special balls are cleared in the same way, but their sizes are dropped. Every round
        // removes at least one ball, so the loop ends.
        const char first = rest.begin()->second;
        const int size = takeLinked(rest, rest.begin()->first, [&](char sign) { return sign == first; });
        if (isColour(first)) sizes.push_back(size);
    }
    return sizes;
}

}  // namespace tarvel::pomzo::levels::action
