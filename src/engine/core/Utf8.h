// UTF-8, to and from code points.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

/// The code points of a text; U+FFFD stands for each sequence that is cut short or has no start.
std::u32string decodeUtf8(std::string_view text);

void appendUtf8(std::string& text, char32_t point);

}  // namespace tarvel
