/*
 * Reads source files into text or numbered lines, parses the words on them, and writes the
 * finished assets. A SourceLine carries its place along from readLines, so a fault found much
 * later can still name the file and line. Faults leave as BakeError, apart from those that the
 * filesystem library throws itself.
 */
#include "bake/Source.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/storage/File.h"

namespace tarvel::bake {
namespace {

// Succeeds when the number fills the word: "12" passes, "12px" stops at the "p" and fails. So do
// an empty word, a leading blank or "+", and a value out of range.
template <class Number>
bool parseWhole(std::string_view word, Number& number) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

BakeError::BakeError(std::string_view place, std::string_view message)
    : std::runtime_error(fmt::format("{}: error: {}", place, message)) {}

void SourceLine::fail(std::string_view message) const {
    throw BakeError(place, message);
}

std::vector<std::string> SourceLine::words() const {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

int SourceLine::integer(std::string_view word) const {
    int value = 0;
    if (!parseWhole(word, value)) fail(fmt::format("'{}' is not a whole number", word));
    return value;
}

double SourceLine::number(std::string_view word) const {
    double value = 0;
    // `from_chars` accepts "inf" and "nan", hence the second test.
    if (!parseWhole(word, value) || !std::isfinite(value)) fail(fmt::format("'{}' is not a number", word));
    return value;
}

std::string readSource(const fs::path& file) {
    auto content = readFile(file.string());
    if (!content) throw BakeError(file.string(), "cannot read this file");
    return std::move(*content);
}

std::vector<SourceLine> readLines(const fs::path& file) {
    std::istringstream stream(readSource(file));
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Skipped lines count too, so that the number matches the file.
        ++number;
        // Without a comment `find` gives `npos` and the whole line stays. A "//" inside a value
        // also cuts the line.
        text = text.substr(0, text.find("//"));
        // On a blank line `find_last_not_of` gives `npos`. Adding 1 wraps it to 0, and the whole
        // text is erased.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        if (!text.empty()) lines.push_back({fmt::format("{}:{}", file.string(), number), text});
    }
    return lines;
}

std::vector<fs::path> listSources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // `extension` includes the dot, as in ".svg".
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order. Sorting keeps the results the same from run to
    // run.
    std::ranges::sort(files);
    return files;
}

// Unlike a saved game, an asset can be made again, so it is not worth a sync.
void writeOutput(const fs::path& file, std::string_view content) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies in the same folder, so the rename stays within one filesystem and replaces
    // the old file in one step.
    const fs::path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so the test below also sees a write that fails this late.
    stream.close();
    if (!stream) throw BakeError(file.string(), "cannot write this file");
    fs::rename(draft, file);
}

}  // namespace tarvel::bake
