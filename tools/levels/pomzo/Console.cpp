/*
 * Reports errors to stderr and shares to stdout, and writes files through replaceFile; the false
 * from fail lets a caller such as write report and return in one statement.
 */
#include "levels/pomzo/Console.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/File.h"

namespace tarvel::pomzo::levels {

bool fail(const std::string& reason) {
    fmt::print(stderr, "{}\n", reason);
    return false;
}

bool write(const std::string& path, std::string_view text) {
    const std::error_code error = replaceFile(path, text);
    return !error || fail(fmt::format("cannot write {}: {}", path, error.message()));
}

void printShares(int first, std::span<const double> shares) {
    constexpr std::size_t kLevelsPerLine = 30;
    for (std::size_t start = 0; start < shares.size(); start += kLevelsPerLine) {
        // The last line may be shorter: 50 levels from 1 print as 1 to 30 and 31 to 50, the second
        // mean being over 20.
        const auto line = shares.subspan(start, std::min(kLevelsPerLine, shares.size() - start));
        double sum = 0;
        std::string each;
        for (const double share : line) {
            sum += 100 * share;
            each += fmt::format(" {:3.0f}", 100 * share);
        }
        fmt::print("{:3} to {:3}: {:3.0f} |{}\n", first + start, first + start + line.size() - 1,
                   sum / static_cast<double>(line.size()), each);
    }
}

}  // namespace tarvel::pomzo::levels
