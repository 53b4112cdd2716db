#include "levels/pomzo/classic/Census.h"

#include <fmt/format.h>

#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {
namespace {

constexpr int kUniqueDistance = 9;

template <class Number>
std::string spell(Range<Number> range) {
    return range.least == range.most ? fmt::format("{}", range.least)
                                     : fmt::format("{} to {}", range.least, range.most);
}

double medianOf(std::vector<int> values) {
    const auto upper = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, upper);
    const int lower = values.size() % 2 == 1 ? *upper : *std::max_element(values.begin(), upper);
    return (lower + *upper) / 2.0;
}

}  // namespace

std::string Census::Reading::describe() const {
    return fmt::format("{:>10}  {:<66} {:>6}  for {}{}", spell(figure->levels), figure->name, value,
                       spell(figure->target), figure->exact ? " exactly" : "");
}

void Census::Tally::setPart(int level, int part) {
    int& known = parts[level - reading.figure->levels.least];
    if (known == part) return;
    if (reading.figure->kind == Figure::Kind::total) {
        reading.value += part - known;
    } else {
        stale = true;
    }
    known = part;
}

const Census::Reading& Census::Tally::read() {
    if (std::exchange(stale, false)) {
        const Figure::Kind kind = reading.figure->kind;
        reading.value = kind == Figure::Kind::median  ? medianOf(parts)
                        : kind == Figure::Kind::least ? std::ranges::min(parts)
                                                      : std::ranges::max(parts);
    }
    return reading;
}

Census::Census() : levels_(kClassicLayoutCount + 1), spots_(levels_.size()) {
    for (const Figure& figure : classicFigures()) {
        const auto [first, last] = figure.levels;
        for (int level = first; level <= last; ++level) levels_[level].tallies.push_back(tallies_.size());
        tallies_.push_back({.reading = {&figure}, .parts = std::vector<int>(last - first + 1)});
    }
    for (int level = 1; level <= kClassicLayoutCount; ++level) levels_[level].lineage = lineageOf(level);
}

Census Census::ofGame() {
    Census census;
    for (int level = 1; level <= kClassicLayoutCount; ++level)
        census.set(level, Layout(classicLayout(level)));
    return census;
}

Traits Census::traitsAs(int level, const Layout& layout) const {
    Traits traits(layout);
    if (const Lineage* lineage = levels_[level].lineage) {
        traits.change = Change(*lineage, levels_[lineage->parentOf(level)].layout, layout);
    }
    return traits;
}

void Census::set(int level, const Layout& layout) {
    relate(level, -1);
    Level& entry = levels_[level];
    entry.layout = layout;
    entry.exchanged = layout.exchanged();
    entry.traits = traitsAs(level, layout);
    spots_[level] = layout.spots();
    relate(level, 1);
    recount(level);
}

void Census::relate(int level, int sign) {
    if (spots_[level].none()) return;
    for (int other = 1; other <= kClassicLayoutCount; ++other) {
        const auto [earlier, later] = std::minmax(level, other);
        const bool covered = (spots_[earlier] & spots_[later]) == spots_[earlier];
        const bool mayMatter = covered || kUniqueLevels.contains(level) || kUniqueLevels.contains(other);
        if (!mayMatter || other == level || spots_[other].none()) continue;
        const Likeness before = traits(other).likeness;
        relatePair(earlier, later, sign);
        if (traits(other).likeness != before) recount(other);
    }
}

void Census::relatePair(int earlier, int later, int sign) {
    Level& first = levels_[earlier];
    Level& second = levels_[later];
    const auto share = [&](int Likeness::*likeness, bool alike) {
        first.traits.likeness.*likeness += sign * alike;
        second.traits.likeness.*likeness += sign * alike;
    };
    const bool sameCells = spots_[earlier] == spots_[later];
    share(&Likeness::sameCells, sameCells);
    share(&Likeness::sameCellsEarly, sameCells && kEarlyLevels.contains(later));
    share(&Likeness::identical, sameCells && first.layout == second.layout);
    if (kUniqueLevels.contains(earlier) || kUniqueLevels.contains(later)) {
        share(&Likeness::close, !first.layout.differsFrom(second.layout, kUniqueDistance));
    }
    second.traits.likeness.held += sign * (!sameCells && second.layout.includes(first.layout));
    second.traits.likeness.heldExchanged += sign * second.layout.includes(first.exchanged);
}

void Census::recount(int level) {
    for (const std::size_t index : levels_[level].tallies) {
        Tally& tally = tallies_[index];
        tally.setPart(level, tally.reading.figure->measure(traits(level)));
    }
}

std::vector<Census::Reading> Census::readings() {
    std::vector<Reading> all;
    for (Tally& tally : tallies_) all.push_back(tally.read());
    return all;
}

Census::Shortfall Census::shortfall() {
    Shortfall sum;
    for (Tally& tally : tallies_) {
        const Reading& reading = tally.read();
        (reading.figure->exact ? sum.exact : sum.others) += reading.miss() * reading.figure->weight;
    }
    return sum;
}

}  // namespace tarvel::pomzo::levels
