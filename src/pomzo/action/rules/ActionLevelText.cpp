/*
 * Turns written puzzles into ActionLevel values and back. Parsing goes line by line: a heading
 * opens an entry in the map, the rows below it fill that entry until the next heading, and the
 * first wrong line ends the parse. Formatting goes through rowsOf, which lays the sparse list of
 * balls out as full rows of characters. The forms for bare rows share these paths, so both
 * notations obey the same symbols and limits.
 */
#include "pomzo/action/rules/ActionLevelText.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace tarvel::pomzo {

namespace {

using Balls = std::vector<ActionLevel::Ball>;

constexpr char kEmptyCell = '.';
constexpr char kRowBreak = '/';
/// By kind. A plain ball is written as its colour's digit instead.
constexpr std::string_view kSymbols = " BoWEX=C?*P";
// The place of a symbol in the string is its kind, so a new kind needs its symbol at the same
// index.
static_assert(kSymbols.size() == kItemKindCount);

std::optional<Item> itemFor(char symbol) {
    if (symbol >= '0' && symbol < '0' + kColourCount) return Item::plain(symbol - '0');
    // Starting at ITEM_BIRD keeps the blank that stands for a plain ball from matching. '=' is
    // found at 6, which is ITEM_DESTROY_ROW.
    const std::size_t kind = kSymbols.find(symbol, ITEM_BIRD);
    if (kind == std::string_view::npos) return std::nullopt;
    return Item{static_cast<ccTypeItemBall>(kind)};
}

char symbolFor(Item item) {
    return item.kind == ITEM_NORMAL ? static_cast<char>('0' + item.colour) : kSymbols[item.kind];
}

/// The line without its comment and its spaces.
std::string symbolsOf(std::string line) {
    // Without a comment, find gives npos, the largest size, and the minimum keeps the whole line.
    line.resize(std::min(line.size(), line.find("//")));
    std::erase_if(line, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
    return line;
}

/// Adds the row that lies `depth` rows below the top, keeping family one ahead as the level files do.
bool addRow(Balls& balls, int depth, std::string_view symbols) {
    // Two depths share one row number: depth 199 is row 99 and passes, depth 200 is refused.
    if (std::ssize(symbols) > kActionColumns || depth / 2 >= ActionLevel::kMostRows) return false;
    Cell cell{depth / 2, 0, kFamilies[depth % 2]};
    for (char symbol : symbols) {
        if (const std::optional<Item> item = itemFor(symbol)) {
            const auto family = [](const ActionLevel::Ball& ball) { return ball.cell.family; };
            // The upper bound lies behind the balls of the same family added so far, so each
            // family stays in reading order.
            balls.insert(std::ranges::upper_bound(balls, cell.family, {}, family), {cell, *item});
        } else if (symbol != kEmptyCell) {
            return false;
        }
        ++cell.column;
    }
    return true;
}

std::vector<std::string> rowsOf(const Balls& balls) {
    std::vector<std::string> rows;
    for (const auto& [cell, item] : balls) {
        const std::size_t depth = 2 * static_cast<std::size_t>(cell.row) + cell.family;
        // Balls may come in any order of depth. Row 2 of family 1 has depth 5 and makes six rows
        // at once, all dots until their balls arrive.
        if (depth >= rows.size()) rows.resize(depth + 1, std::string(kActionColumns, kEmptyCell));
        rows[depth][cell.column] = symbolFor(item);
    }
    return rows;
}

/// The level that a heading opens, or null when the heading is wrong or its number is taken.
ActionLevel* openLevel(std::map<int, ActionLevel>& levels, const std::string& heading) {
    std::string levelWord, shotsWord;
    int number = 0, shots = 0;
    std::istringstream words(heading);
    if (!(words >> levelWord >> number >> shotsWord >> shots) || shotsWord != "shots") return nullptr;
    if (number < 1 || number > kActionLevelCount || levels.contains(number)) return nullptr;
    if (shots < 1 || shots > ActionLevel::kMostShots) return nullptr;
    // A map does not move its entries when others are added, so the caller can keep this pointer
    // while it reads rows.
    return &(levels[number] = {.shots = shots});
}

}  // namespace

ActionLevelText parseActionLevels(std::string_view text) {
    ActionLevelText parsed;
    ActionLevel* level = nullptr;
    int depth = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; parsed.error.empty() && std::getline(lines, line); ++number) {
        // Blank lines and lines with only a comment come out empty and take up no depth, so an
        // empty row needs at least one dot.
        const std::string symbols = symbolsOf(line);
        if (symbols.starts_with("level")) {
            // The heading is read from the raw line, because symbols has lost the spaces that part
            // its words.
            level = openLevel(parsed.levels, line);
            depth = 0;
            if (!level) parsed.error = fmt::format("line {}: a wrong or repeated heading", number);
        } else if (!symbols.empty() && !(level && addRow(level->balls, depth++, symbols))) {
            parsed.error = fmt::format("line {}: not a row of a level", number);
        }
    }
    return parsed;
}

std::string formatActionLevel(int number, const ActionLevel& level) {
    std::string text = fmt::format("level {} shots {}\n", number, level.shots);
    bool indented = false;
    for (const std::string& row : rowsOf(level.balls)) {
        text += fmt::format("{}{}\n", indented ? " " : "", fmt::join(row, " "));
        indented = !indented;
    }
    return text;
}

std::optional<Balls> parseActionRows(std::string_view rows) {
    std::string text(rows);
    std::ranges::replace(text, kRowBreak, '\n');
    // The made-up heading lets bare rows pass through the full parser. Its shot count is dropped
    // with the rest of the level.
    ActionLevelText parsed = parseActionLevels("level 1 shots 1\n" + text);
    if (!parsed.error.empty()) return std::nullopt;
    return std::move(parsed.levels[1].balls);
}

std::string formatActionRows(const Balls& balls) {
    std::string text;
    for (const std::string& row : rowsOf(balls)) {
        if (!text.empty()) text += kRowBreak;
        // "..0........" is cut to "..0". In a row of dots find_last_not_of gives npos, adding 1
        // wraps to 0, and the maximum leaves one dot, without which the parser would skip the row.
        text += row.substr(0, std::max<std::size_t>(row.find_last_not_of(kEmptyCell) + 1, 1));
    }
    return text;
}

}  // namespace tarvel::pomzo
