// Decoding of UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

/// The code points of a text; U+FFFD stands for each sequence that is cut short or has no start.
std::u32string decodeUtf8(std::string_view text);

}  // namespace tarvel
