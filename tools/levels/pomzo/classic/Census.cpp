/*
 * Keeps the traits of all classic layouts up to date and measures them against the target figures,
 * so that changing one layout does not mean counting everything again. set() takes back what the
 * old layout shared with others, stores the new one, adds its likenesses and passes the changed
 * parts to the tallies. A tally does the costlier sums only in refresh(), which readings(), urge()
 * and shortfall() call before they use it.
 */
#include "levels/pomzo/classic/Census.h"

#include <fmt/format.h>

#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {
namespace {

constexpr int kUniqueDistance = 9;
constexpr double kMostUrgency = 2;
constexpr double kMostExactUrgency = 200;

template <class Number>
std::string spell(Range<Number> range) {
    return range.least == range.most ? fmt::format("{}", range.least)
                                     : fmt::format("{} to {}", range.least, range.most);
}

// Takes a copy because nth_element reorders it, and needs at least one value. For 4, 1, 3, 2 the
// upper middle is 3, the largest value before it is 2, and the median is 2.5.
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
    // A total moves by the difference alone: a part that goes from 3 to 5 adds 2. The other kinds
    // need all the parts and wait for refresh().
    if (reading.figure->kind == Figure::Kind::total) reading.value += part - known;
    known = part;
    stale = true;
}

void Census::Tally::refresh() {
    if (!std::exchange(stale, false)) return;
    const Range<double> target = reading.figure->target;
    const auto below = [&] {
        return std::ranges::count_if(parts, [&](int part) { return part < target.least; });
    };
    const auto above = [&] {
        return std::ranges::count_if(parts, [&](int part) { return part > target.most; });
    };
    // How many levels still have to change. When two levels tie for the least, raising one leaves
    // the value and its miss as they were, but this count shows the progress.
    std::ptrdiff_t inTheWay = 0;
    switch (reading.figure->kind) {
        case Figure::Kind::total: break;
        case Figure::Kind::least:
            reading.value = std::ranges::min(parts);
            inTheWay = below();
            break;
        case Figure::Kind::median:
            reading.value = medianOf(parts);
            // A median can bear nearly half of its parts on one side: of nine, four may lie below
            // the target, so six below leave two in the way.
            inTheWay = std::max(below(), above()) - std::ssize(parts) / 2;
            break;
        case Figure::Kind::most:
            reading.value = std::ranges::max(parts);
            inTheWay = above();
            break;
    }
    strain = reading.miss() + static_cast<double>(std::max<std::ptrdiff_t>(0, inTheWay));
}

// Level numbers serve as indices, so entry 0 stays unused. levels_ must be declared before spots_,
// which takes its size. The tallies keep pointers to the figures, so the list of figures has to
// outlive the census.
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
    // Measured against the parent's layout as it is stored now, so the parent has to be set first.
    if (const Lineage* lineage = levels_[level].lineage) {
        traits.change = Change(*lineage, levels_[lineage->parentOf(level)].layout, layout);
    }
    return traits;
}

void Census::set(int level, const Layout& layout) {
    // Must run while the old layout is still stored, so that it subtracts just what was once
    // added. On the first call there are no spots and nothing happens.
    relate(level, -1);
    Level& entry = levels_[level];
    entry.layout = layout;
    entry.exchanged = layout.exchanged();
    entry.traits = traitsAs(level, layout);
    spots_[level] = layout.spots();
    // Comes after the traits are replaced, which would otherwise wipe out the new likenesses, and
    // before recount(), which reads them.
    relate(level, 1);
    recount(level);
}

void Census::relate(int level, int sign) {
    if (spots_[level].none()) return;
    for (int other = 1; other <= kClassicLayoutCount; ++other) {
        const auto [earlier, later] = std::minmax(level, other);
        const bool covered = (spots_[earlier] & spots_[later]) == spots_[earlier];
        // Saves the costly comparison for pairs that cannot count. A new likeness in relatePair()
        // has to be let through here too.
        const bool mayMatter = covered || kUniqueLevels.contains(level) || kUniqueLevels.contains(other);
        if (!mayMatter || other == level || spots_[other].none()) continue;
        const Likeness before = traits(other).likeness;
        relatePair(earlier, later, sign);
        if (traits(other).likeness != before) recount(other);
    }
}

// With sign 1 it adds a pair's likenesses and with -1 it takes the same ones back. The first ones
// count for both levels, but `held` and `heldExchanged` only for the later one.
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
    for (Tally& tally : tallies_) {
        tally.refresh();
        all.push_back(tally.reading);
    }
    return all;
}

void Census::urge() {
    for (Tally& tally : tallies_) {
        tally.refresh();
        const double most = tally.reading.figure->exact ? kMostExactUrgency : kMostUrgency;
        // Urgency grows by 2% a round while a figure is off target and shrinks by 0.5% otherwise,
        // so about four good rounds undo a bad one. Going from 1 to 2 takes some 35 bad rounds in
        // a row.
        tally.urgency = std::clamp(tally.urgency * (tally.strain > 0 ? 1.02 : 0.995), 1.0, most);
    }
}

// A figure without strain adds nothing, however urgent it has become.
Census::Shortfall Census::shortfall(double bulkWeight) {
    Shortfall sum;
    for (Tally& tally : tallies_) {
        tally.refresh();
        const Figure& figure = *tally.reading.figure;
        (figure.exact ? sum.exact : sum.others) +=
            tally.strain * tally.urgency * figure.weight * (figure.bulk ? bulkWeight : 1);
    }
    return sum;
}

}  // namespace tarvel::pomzo::levels
