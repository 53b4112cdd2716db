// How the level programs of both modes write their files and report.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarvel::pomzo::levels {

/// Prints the reason and gives false.
bool fail(const std::string& reason);
bool write(const std::string& path, std::string_view text);

/// A line for each thirty levels from `first` on: the mean, and then every level, in per cent.
void printShares(int first, std::span<const double> shares);

}  // namespace tarvel::pomzo::levels
