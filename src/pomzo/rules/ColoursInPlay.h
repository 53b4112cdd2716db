// The distinct colours on a board, in the order first seen. The gun is fed from them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Random.h"
#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo {

class ColoursInPlay {
public:
    std::span<const std::int8_t> list() const { return {colours_.data(), count_}; }
    bool contains(int colour) const { return std::ranges::find(list(), colour) != list().end(); }

    void add(int colour) {
        if (colour < 0 || colour >= kColourCount || contains(colour)) return;
        colours_[count_++] = static_cast<std::int8_t>(colour);
    }
    void clear() { count_ = 0; }

    /// Every colour is as likely as any other. With none in play: colour 0, and no draw is taken.
    int pick(Random& random) const { return count_ == 0 ? 0 : colours_[random.below(count_)]; }

private:
    std::array<std::int8_t, kColourCount> colours_{};
    std::uint8_t count_ = 0;
};

}  // namespace tarvel::pomzo
