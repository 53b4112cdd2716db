/*
 * Splits text into statements, hands them to a callback one by one, and offers helpers for reading
 * their words.
 */
#include "levels/tracel/Statement.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace tarvel::tracel {

std::string Statement::textFrom(std::size_t first) const {
    const auto skipped = static_cast<std::ptrdiff_t>(std::min(first, words.size()));
    return fmt::format("{}", fmt::join(words.begin() + skipped, words.end(), " "));
}

void forEachStatement(std::string_view text, const std::function<void(const Statement&)>& handle) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number in an error matches the text.
        ++number;
        // Without a '#', find() returns npos and substr() keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        Statement statement;
        if (!(words >> statement.keyword)) continue;
        for (std::string word; words >> word;) statement.words.push_back(word);
        try {
            handle(statement);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

Vec2 parsePoint(const std::string& word) {
    std::istringstream in(word);
    Vec2 point;
    char comma = 0;
    // Reading y must reach the end of the word: "3,4" passes, while "3,4x" leaves the x unread and
    // throws.
    if (!(in >> point.x >> comma >> point.y) || comma != ',' || !in.eof()) {
        throw std::runtime_error(fmt::format("'{}' is not a point", word));
    }
    return point;
}

}  // namespace tarvel::tracel
