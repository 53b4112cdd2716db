// The figures that the set of classic layouts is composed to: how size, depth and colours run over the
// levels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/pomzo/classic/Range.h"
#include "levels/pomzo/classic/Traits.h"

namespace tarvel::pomzo::levels {

inline constexpr Range<int> kEarlyLevels{1, 200};
/// They are built on no other level and resemble none.
inline constexpr Range<int> kUniqueLevels{360, 368};

struct Figure {
    enum class Kind { total, least, median, most };

    Range<int> levels;
    std::string name;
    Kind kind = Kind::total;
    /// One level's part in it.
    std::function<int(const Traits&)> measure;
    Range<double> target;
    /// An exact figure must be met. The others are met as nearly as good looks allow.
    bool exact = false;
    /// What a miss by one weighs against a miss in other figures.
    double weight = 1;
    /// It adds up the balls of many levels, so nearly every change moves it and small ones can settle it.
    bool bulk = false;
};

const std::vector<Figure>& classicFigures();

}  // namespace tarvel::pomzo::levels
