// An 8-bit colour with straight alpha.
#pragma once

#include <cstdint>

namespace tarvel {

// A colour given without alpha is opaque, as kWhite and kBlack are.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Returns a changed copy; the colour itself keeps its alpha.
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace tarvel
