// The source of every random choice. One seed gives the same draws on every platform.
#pragma once

#include <cstdint>
#include <random>

namespace tarvel {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : twister_(seed) {}

    /// Uniform in 0 .. 2^31 - 1.
    int draw() { return static_cast<int>(twister_() >> 1); }

    /// One draw modulo `count`, which must be positive.
    int below(int count) { return draw() % count; }

private:
    std::mt19937 twister_;
};

/// The generator that the games share. The engine seeds it when it starts.
Random& sharedRandom();

}  // namespace tarvel
