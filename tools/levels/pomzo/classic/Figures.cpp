/*
 * Lists the figures that the classic set is measured by. Each ties a range of levels to a measure,
 * which reads one whole number from a level's traits, a kind that says how those numbers are
 * combined, and a target. FigureList fills the list in its constructor: rules first, then the
 * early levels, single levels, and the late levels page by page and as a whole. Many targets
 * overlap and agree with one another, so changing one alone can make the set impossible to meet in
 * full.
 */
#include "levels/pomzo/classic/Figures.h"

#include <fmt/format.h>

namespace tarvel::pomzo::levels {
namespace {

using enum Figure::Kind;
using Measure = std::function<int(const Traits&)>;

constexpr Range<int> kAllLevels{1, 510};
constexpr Range<int> kLateLevels{201, 510};
/// For figures that count balls, where the others count layouts.
constexpr double kSizeWeight = 0.5;
constexpr double kLightWeight = 0.25;
/// For figures that can only be met by making layouts look more haphazard.
constexpr double kPlainLooksWeight = 0.4;
/// For figures that few recipes meet, and that must be settled before the set has cooled.
constexpr double kReworkWeight = 1.5;
constexpr double kRareWeight = 4;

/// The late levels of one page of the level select.
struct Page {
    Range<int> levels;
    // Not whole numbers, because the median of an even number of layouts can fall halfway between
    // two sizes, as 33.5 does.
    double fewestBalls, medianBalls, mostBalls, balls;
    /// Layouts with eight colours, with seven, and so on down to three.
    std::array<double, 6> byColours;
    double shallowest, deepest, ungrouped, mirroredCells, mirroredColours;
};

// The pages cover 201 to 510 without a gap, and the colour counts of each add up to its number of
// levels: 1 + 6 + 1 + 1 + 1 + 0 = 10 for the first.
constexpr Page kPages[] = {
    {{201, 210}, 21, 32, 53, 325, {1, 6, 1, 1, 1, 0}, 5, 8, 1, 6, 1},
    {{211, 240}, 20, 33, 46, 964, {10, 13, 4, 2, 0, 1}, 4, 9, 9, 13, 1},
    {{241, 270}, 20, 33.5, 55, 1017, {16, 12, 0, 0, 2, 0}, 5, 8, 9, 10, 3},
    {{271, 300}, 19, 33.5, 59, 1058, {11, 7, 2, 4, 1, 5}, 4, 8, 7, 19, 4},
    {{301, 330}, 14, 34.5, 50, 992, {11, 8, 8, 1, 1, 1}, 3, 8, 16, 12, 2},
    {{331, 360}, 19, 34, 68, 1048, {7, 10, 7, 4, 1, 1}, 5, 9, 10, 11, 2},
    {{361, 390}, 18, 29, 46, 892, {15, 9, 3, 2, 0, 1}, 6, 9, 20, 7, 1},
    {{391, 420}, 22, 32.5, 53, 1012, {15, 11, 2, 1, 1, 0}, 5, 9, 13, 10, 0},
    {{421, 450}, 23, 37, 58, 1166, {16, 10, 2, 2, 0, 0}, 4, 9, 7, 11, 1},
    {{451, 480}, 22, 37, 50, 1087, {23, 5, 1, 1, 0, 0}, 5, 9, 20, 11, 0},
    {{481, 510}, 26, 42.5, 53, 1221, {19, 9, 1, 1, 0, 0}, 4, 9, 14, 15, 0},
};

// Gives 1 for a layout whose trait lies in the range and 0 for any other, so that the total over
// the levels is a count of layouts.
Measure within(int Traits::*trait, Range<int> range) {
    return [=](const Traits& traits) { return range.contains(traits.*trait); };
}

Measure having(int Likeness::*likeness) {
    return [=](const Traits& traits) { return traits.likeness.*likeness > 0; };
}

Measure ballsOfColour(int colour) {
    return [=](const Traits& traits) { return traits.ballsOfColour[colour]; };
}

// Totals of balls can be off by dozens where counts of layouts are off by ones, so their misses
// are scaled down further by the composer's bulk weight, 0.03 at first and 0.2 at the end. Before
// any urging, 100 balls too many at weight 0.25 count as 0.75 and later as 5.
void inBulk(Figure& figure, double weight) {
    figure.bulk = true;
    figure.weight = weight;
}

class FigureList {
public:
    FigureList() {
        addRules();
        addEarlyLevels();
        addSingleLevels();
        for (const Page& page : kPages) addPage(page);
        addLateLevels();
    }

    std::vector<Figure> figures;

private:
    // The reference is for setting the weight at once. The next figure added may move the whole
    // vector and leave it dangling.
    Figure& require(Range<int> levels, std::string name, Measure measure, Range<double> target,
                    Figure::Kind kind = total) {
        return figures.emplace_back(Figure{levels, std::move(name), kind, std::move(measure), target, true});
    }

    Figure& prefer(Range<int> levels, std::string name, Measure measure, Range<double> target,
                   Figure::Kind kind = total) {
        return figures.emplace_back(Figure{levels, std::move(name), kind, std::move(measure), target});
    }

    void addRules() {
        // A pointer to a member of Traits can serve as a measure, since std::function calls it by
        // reading that member. Nested values such as change.excess need a lambda instead.
        require(kAllLevels, "balls that do not hang from the top", &Traits::loose, 1);
        require(kAllLevels, "balls in an outermost cell", &Traits::outermost, 1);
        require(kAllLevels, "layouts identical to another", having(&Likeness::identical), 2);
        require(kAllLevels, "layouts of 68 balls or more", within(&Traits::balls, {68, kSpotCount}), 3);
        // One figure for each lineage, so that a miss shows which rework went too far.
        for (const Lineage& lineage : lineages()) {
            require(
                lineage.levels,
                fmt::format("changes beyond those allowed in a rework from level {}", lineage.firstParent),
                [](const Traits& t) { return t.change.excess; }, 0)
                .weight = kReworkWeight;
        }
        require(kEarlyLevels, "layouts with the cells of another of them", having(&Likeness::sameCellsEarly),
                13);
        require(kUniqueLevels, "layouts within eight cells of another", having(&Likeness::close), 0);
    }

    void addEarlyLevels() {
        inBulk(require(kEarlyLevels, "balls", &Traits::balls, 5890), 1);
        require(kEarlyLevels, "median balls", &Traits::balls, 28, median);
        // Steps of ten from 0 to 9 up to 60 to 69. The counts add up to 200, all of the early
        // levels, which leaves none for a layout of 70 balls or more. The lines and colours below
        // add up to 200 as well.
        for (int size = 0; const double count : {1, 13, 105, 57, 15, 6, 3}) {
            require(kEarlyLevels, fmt::format("layouts of {} to {} balls", size, size + 9),
                    within(&Traits::balls, {size, size + 9}), count);
            size += 10;
        }
        for (int line = 2; const double count : {4, 3, 20, 22, 41, 69, 37, 4}) {
            require(kEarlyLevels, fmt::format("layouts down to line {}", line),
                    within(&Traits::deepestLine, line), count);
            ++line;
        }
        for (int colours = 2; const double count : {2, 13, 15, 28, 49, 63, 30}) {
            require(kEarlyLevels, fmt::format("layouts in {} colours", colours),
                    within(&Traits::colours, colours), count);
            ++colours;
        }
        // In the order of the colour numbers. Together they make 5890, the total number of balls
        // required above.
        for (int colour = 0; const double count : {633, 879, 758, 959, 755, 670, 774, 462}) {
            inBulk(
                prefer(kEarlyLevels, fmt::format("balls of colour {}", colour), ballsOfColour(colour), count),
                kLightWeight);
            ++colour;
        }
    }

    void addSingleLevels() {
        for (const int level : {70, 120, 137, 139}) require(level, "deepest line", &Traits::deepestLine, 2);
        for (const int level : {1, 104, 190}) require(level, "deepest line", &Traits::deepestLine, 3);
        for (const int level : {28, 48, 58, 178}) {
            require(level, "deepest line", &Traits::deepestLine, 9);
            require(level, "ends in one ball in the middle", &Traits::endsInPoint, 1);
        }
        for (const int level : {10, 12}) require(level, "colours", &Traits::colours, 2);
        // Each group counts once, so a group of three adds 2 to the difference. It is 0 only when
        // no ball touches another of its colour.
        for (const int level : {218, 259, 260, 341, 357, 362, 485}) {
            require(
                level, "balls that join one of their colour",
                [](const Traits& t) { return t.balls - t.groups; }, 0)
                .weight = kRareWeight;
        }
        require(15, "balls of colour 7", ballsOfColour(7), 3);
        // This is the one layout that the page of 421 to 450 allows to be mirrored in both. The
        // next figure rules it out for all later levels, in line with the zeros of the last two
        // pages.
        require(447, "mirrored in cells and colours", &Traits::mirroredColours, 1).weight = kRareWeight;
        require({448, 510}, "layouts mirrored in cells and colours", &Traits::mirroredColours, 0);
        require(kLateLevels, "layouts of 14 balls or fewer", within(&Traits::balls, {0, 14}), 1);
        require(
            kLateLevels, "layouts of 51 balls or more in three colours",
            [](const Traits& t) { return t.colours == 3 && t.balls >= 51; }, 1);
    }

    void addPage(const Page& page) {
        inBulk(require(page.levels, "balls", &Traits::balls, page.balls), 1);
        prefer(page.levels, "fewest balls", &Traits::balls, page.fewestBalls, least).weight = kSizeWeight;
        prefer(page.levels, "median balls", &Traits::balls, page.medianBalls, median).weight = kSizeWeight;
        prefer(page.levels, "most balls", &Traits::balls, page.mostBalls, most).weight = kSizeWeight;
        // Runs from eight colours down to three. Layouts in fewer are not counted here, but
        // addLateLevels requires that there are none.
        for (int colours = kColourCount; const double count : page.byColours) {
            prefer(page.levels, fmt::format("layouts in {} colours", colours),
                   within(&Traits::colours, colours), count);
            --colours;
        }
        prefer(page.levels, "last line of the shallowest", &Traits::deepestLine, page.shallowest, least);
        prefer(page.levels, "last line of the deepest", &Traits::deepestLine, page.deepest, most);
        prefer(page.levels, "layouts without a group of three", within(&Traits::largestGroup, {1, 2}),
               page.ungrouped)
            .weight = kPlainLooksWeight;
        prefer(page.levels, "layouts mirrored in cells", &Traits::mirroredCells, page.mirroredCells);
        prefer(page.levels, "layouts mirrored in cells and colours", &Traits::mirroredColours,
               page.mirroredColours)
            .weight = kPlainLooksWeight;
    }

    void addLateLevels() {
        // Exactly the sum of the balls of all pages, so a change to one page's total has to be
        // made here too.
        inBulk(require(kLateLevels, "balls", &Traits::balls, 10782), 1);
        require(kLateLevels, "layouts in fewer than three colours", within(&Traits::colours, {0, 2}), 0);
        prefer(kLateLevels, "median balls", &Traits::balls, 35, median).weight = kSizeWeight;
        for (int line = 3; const double count : {1, 5, 26, 55, 109, 101, 13}) {
            prefer(kLateLevels, fmt::format("layouts down to line {}", line),
                   within(&Traits::deepestLine, line), count);
            ++line;
        }
        const Range<double> between{1125, 1483};
        // Four colours have a number of their own, and the other four need only lie between those
        // of colours 0 and 1. The total of 10782 leaves 5570 balls for them, about 1393 each,
        // which is within that range.
        for (int colour = 0; const auto count : std::array<Range<double>, kColourCount>{
                                 1125, 1483, between, 1582, between, between, between, 1022}) {
            inBulk(
                prefer(kLateLevels, fmt::format("balls of colour {}", colour), ballsOfColour(colour), count),
                kLightWeight);
            ++colour;
        }
        prefer(
            kLateLevels, "layouts with colour 7", [](const Traits& t) { return t.ballsOfColour[7] > 0; },
            229);
        prefer(kLateLevels, "layouts with the cells of another level", having(&Likeness::sameCells), 79);
        prefer(kLateLevels, "layouts that add to an earlier one", having(&Likeness::held), 53);
        prefer(kLateLevels, "layouts that hold an earlier one in exchanged colours",
               having(&Likeness::heldExchanged), 65);
        // Doubling the balls below and taking off all that were added leaves those below less
        // those within: 20 added, 12 of them below, gives 24 - 20 = 4, the same as 12 - 8. The
        // target asks for the two to be roughly even over all late levels.
        inBulk(prefer(kLateLevels, "balls added below the earlier layout, less those added within it",
                      [](const Traits& t) { return 2 * t.change.addedBelow - t.change.added; }, {-150, 150}),
               kLightWeight);
        // The same sum one step further down. A target that starts at 1 asks for more balls just
        // below the earlier layout than further down.
        inBulk(prefer(kLateLevels, "balls added just below it, less those added further down",
                      [](const Traits& t) { return 2 * t.change.addedJustBelow - t.change.addedBelow; },
                      {1, 1000}),
               kLightWeight);
    }
};

}  // namespace

const std::vector<Figure>& classicFigures() {
    // Built at the first call and never changed after, so pointers to its figures, such as a
    // Census::Reading holds, stay good.
    static const FigureList list;
    return list.figures;
}

}  // namespace tarvel::pomzo::levels
