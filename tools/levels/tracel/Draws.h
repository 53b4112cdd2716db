// Random choices that come out the same with every standard library.
#pragma once

#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace tarvel::tracel {

/// Both ends included.
inline int between(int least, int most, Random& random) {
    // The 1 makes `most` reachable: from 2 to 5 there are four outcomes.
    return least + random.below(most - least + 1);
}

inline bool oneIn(int count, Random& random) {
    return random.below(count) == 0;
}

// The list must hold at least one item, which is returned as a copy.
template <class List>
auto pickFrom(const List& list, Random& random) {
    return std::data(list)[random.below(static_cast<int>(std::size(list)))];
}

template <class T>
T pickFrom(std::initializer_list<T> list, Random& random) {
    return pickFrom(std::span(list), random);
}

template <class T>
std::vector<T> shuffled(std::vector<T> list, Random& random) {
    for (int left = static_cast<int>(list.size()); left > 1; --left) {
        // The last of the items still open changes places with one of them, possibly itself, and
        // is then settled. Lists of fewer than two items use no random numbers.
        std::swap(list[left - 1], list[random.below(left)]);
    }
    return list;
}

}  // namespace tarvel::tracel
