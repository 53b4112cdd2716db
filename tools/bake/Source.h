// Reading the files under content/, and complaining about them by file and line.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::bake {

namespace fs = std::filesystem;

/// Ends the bake. The message starts with the place of the fault, as a compiler's does.
class BakeError : public std::runtime_error {
public:
    BakeError(std::string_view place, std::string_view message);
};

struct SourceLine {
    std::string place;  ///< "file:line"
    std::string text;

    [[noreturn]] void fail(std::string_view message) const;
    std::vector<std::string> words() const;

    // These fail unless the whole word is such a number.
    int integer(std::string_view word) const;
    double number(std::string_view word) const;
};

std::string readSource(const fs::path& file);

/// The lines that say something: without `//` comments, trailing blanks and empty lines.
std::vector<SourceLine> readLines(const fs::path& file);

/// The files in and below a folder that end in `extension`, sorted. None when there is no such folder.
std::vector<fs::path> listSources(const fs::path& folder, std::string_view extension);

/// Makes the folders on the way, and never leaves half a file under the name.
void writeOutput(const fs::path& file, std::string_view content);

}  // namespace tarvel::bake
