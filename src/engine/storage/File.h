// Whole files, read and written in one piece.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvel {

/// Nothing when the path is not a readable regular file of a sensible size.
std::optional<std::string> readFile(const std::string& path);

/// Writes beside the path, syncs and renames: whatever happens, the path holds the old content or the new.
std::error_code replaceFile(const std::string& path, std::string_view content);

}  // namespace tarvel
