/*
 * Converts both ways by the leading one bits that a sequence's first byte carries.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace tarvel {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t point = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            point = point << 6 | (text[at++] & 0x3F);
        }
        // A length of 1 is a stray continuation byte. A broken sequence leaves the byte that broke
        // it for the next round.
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        points += whole ? point : U'\uFFFD';
    }
    return points;
}

void appendUtf8(std::string& text, char32_t point) {
    const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    // Cut to a char, the shifted value is the lead byte's marker: U+20AC has two bytes following,
    // 0xFF80 >> 2 ends in 0xE0, and the result is E2 82 AC.
    const unsigned marker = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(marker | point >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

}  // namespace tarvel
