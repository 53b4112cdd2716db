// The values that a count may take.
#pragma once

#include <algorithm>

namespace tarvel::pomzo::levels {

/// Both ends belong to it. A single number is the range of that number alone.
template <class Number>
struct Range {
    Number least = 0;
    Number most = 0;

    constexpr Range() = default;
    constexpr Range(Number only) : least(only), most(only) {}
    constexpr Range(Number from, Number to) : least(from), most(to) {}

    constexpr Number distanceTo(Number value) const {
        return std::max({Number{}, least - value, value - most});
    }
    constexpr bool contains(Number value) const { return value >= least && value <= most; }
};

}  // namespace tarvel::pomzo::levels
