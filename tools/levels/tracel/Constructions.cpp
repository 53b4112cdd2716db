/*
 * Builds random sketches of six families of ornament, each by its own function, which a caller
 * reaches through the table at the end. A function draws a few strokes, and the symmetry passed
 * along with them repeats each around the figure. Rosettes and pinwheels share the ring builder,
 * lattices and mosaics the stamping; knots and gems have helpers of their own. All choices come
 * from the one random source, so the order of the draws decides what a seed gives.
 */
#include "levels/tracel/Constructions.h"

#include <array>

#include "levels/tracel/Draws.h"

namespace tarvel::tracel {
namespace {

using Points = std::vector<Vec2>;

// The radius of the outermost ring, and half the width of a girdle.
constexpr float kRadius = 4;

float tenths(int least, int most, Random& random) {
    return static_cast<float>(between(least, most, random)) / 10;
}

Vec2 gridPoint(int reachX, int reachY, Random& random) {
    return {static_cast<float>(between(-reachX, reachX, random)),
            static_cast<float>(between(-reachY, reachY, random))};
}

/// Chooses by the distance from the centre, which keeps every symmetry.
void pinSomeCrossings(Sketch& sketch, Random& random) {
    // Each bit decides for one band of distances. A crossing at distance 2 reads bit 8, from 8.2
    // rounded, and so do its images under the symmetry, which lie equally far out. The remainder
    // keeps the shift below the width of an int.
    const int rings = random.draw();
    sketch.pinCrossings(
        [rings](Vec2 point) { return (rings >> (std::lround(point.length() * 4.1f) % 30)) & 1; });
}

/// Rings of dots, each joined to the next and perhaps to itself. A ring is turned against the outermost by
/// some `subdivisions`-ths of the angle between two petals.
Sketch rings(int petals, const Symmetry& symmetry, int subdivisions, Random& random) {
    // Angles are counted in whole turns, so with 5 petals this is 0.2.
    const float petal = 1 / static_cast<float>(petals);
    struct Ring {
        float radius;
        float angle;
    };
    // Half a petal of turn is open only to an even number of petals.
    std::vector<Ring> rings{{kRadius, oneIn(2, random) && petals % 2 == 0 ? petal / 2 : 0}};
    for (int left = between(1, 3, random); left > 0; --left) {
        // Only the last ring may shrink to a dot in the centre, so no later ring is scaled from a
        // radius of 0. The others keep 0.4 to 0.9 of the ring before.
        const float radius = left == 1 && oneIn(3, random) ? 0 : rings.back().radius * tenths(4, 9, random);
        // With 6 petals and 4 subdivisions, a draw of 1 turns the ring by a quarter of a sixth,
        // which is 15 degrees.
        const float turn = static_cast<float>(random.below(subdivisions)) / static_cast<float>(subdivisions);
        rings.push_back({radius, turn * petal});
    }

    Sketch sketch;
    // Draws a single line and leaves the other petals to the symmetry. The step says how many
    // petals further round the line ends.
    const auto join = [&](Ring from, Ring to, int step) {
        sketch.draw(
            {polar(from.radius, from.angle), polar(to.radius, to.angle + static_cast<float>(step) * petal)},
            symmetry);
    };
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Within one ring, step 1 joins neighbours into a polygon, and step 2 on five petals makes
        // a five-pointed star.
        if (oneIn(2, random)) join(rings[i], rings[i], pickFrom({1, 1, 2, 3}, random));
        if (i == 0) continue;
        const int step = between(-1, 1, random);
        join(rings[i - 1], rings[i], step);
        // A second line, one petal back from the first, turns the spokes into a zigzag.
        if (oneIn(2, random)) join(rings[i - 1], rings[i], step - 1);
        if (i > 1 && oneIn(2, random)) join(rings[i - 2], rings[i], between(-1, 1, random));
    }
    if (oneIn(3, random)) pinSomeCrossings(sketch, random);
    return sketch;
}

Sketch rosette(Random& random) {
    const int petals = pickFrom({3, 4, 5, 5, 6, 6, 7, 8, 9, 10}, random);
    // The mirror lines of such a figure lie half a petal apart, so two subdivisions keep the rings
    // in step with them.
    return rings(petals, mirrors(petals), 2, random);
}

Sketch pinwheel(Random& random) {
    // Never four blades, here or in a lattice: bent arms would make a hooked cross.
    const int blades = pickFrom({3, 5, 6, 5, 6, 7, 8}, random);
    // Turns alone have no mirror lines to respect, so quarter steps are open too, and they make
    // the arms lean.
    return rings(blades, turns(blades), 4, random);
}

/// Closed shapes, stamped here and there on a grid.
Sketch stamps(const std::vector<Points>& shapes, const Transform& grid, Vec2 offset, const Symmetry& symmetry,
              Random& random) {
    // All stamps of a sketch come from these two shapes, which may be the same one, so that it
    // keeps to few forms.
    const std::array chosen{pickFrom(shapes, random), pickFrom(shapes, random)};
    Sketch sketch;
    for (int left = between(2, 4, random); left > 0; --left) {
        const Vec2 place = gridPoint(2, 2, random) + offset;
        Points outline = pickFrom(chosen, random);
        // Repeating the first corner closes the outline. It works on a copy, as the shapes are
        // shared by all later sketches.
        outline.push_back(outline.front());
        // Place and offset count in grid steps and are added before the grid is applied: on the
        // lattice's grid, corner (1, 0) at place (2, -1) becomes (3, -1) and then (6, -2).
        for (Vec2& corner : outline) corner = grid.apply(corner + place);
        sketch.draw(outline, symmetry);
    }
    pinSomeCrossings(sketch, random);
    return sketch;
}

Sketch lattice(Random& random) {
    static const std::vector<Points> kShapes{
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},   {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, {{0, -2}, {2, 0}, {0, 2}, {-2, 0}},
        {{0, 0}, {1, 0}, {0, 1}},           {{-1, 0}, {1, 0}, {0, 1}},
        {{0, -1}, {1, 0}, {0, 1}},          {{-1, -1}, {1, -1}, {-1, 1}},
        {{0, 0}, {1, 1}, {1, 2}, {0, 1}},
    };
    const Symmetry symmetry = pickFrom({mirrors(2), mirrors(2), mirrors(4), mirrors(4)}, random);
    // Half a step both ways moves the shapes from the grid points to the middle of the grid's
    // squares.
    const Vec2 offset = oneIn(3, random) ? Vec2{0.5f, 0.5f} : Vec2{};
    return stamps(kShapes, {{2, 0}, {0, 2}}, offset, symmetry, random);
}

/// A lattice on a grid of equilateral triangles.
Sketch mosaic(Random& random) {
    static const std::vector<Points> kShapes{
        {{0, 0}, {1, 0}, {0, 1}},
        {{0, 0}, {-1, 0}, {0, -1}},
        {{-1, -1}, {1, -1}, {-1, 1}},
        {{-1, -1}, {2, -1}, {-1, 2}},
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0, 0}, {1, -1}, {1, 0}, {0, 1}},
        {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}},
    };
    const Symmetry symmetry = pickFrom({mirrors(2), mirrors(2), mirrors(3), mirrors(6), turns(6)}, random);
    const float angle = pickFrom({0.f, 0.25f}, random);
    // Both grid steps have length 2 and stand a sixth of a turn apart, so the corners (0, 0), (1,
    // 0) and (0, 1) form an equilateral triangle. The corners above are in these slanted
    // coordinates.
    return stamps(kShapes, {polar(2, angle), polar(2, angle + 1.f / 6)}, {}, symmetry, random);
}

/// A cord that leaves the upright axis and winds about a grid until it meets the level one, where its mirror
/// images take it on. Empty when it strays.
Points cord(Random& random) {
    // Neighbouring entries are an eighth of a turn apart, which lets the code below turn by adding
    // to the index. Whole coordinates keep every point exact, as the test for y == 0 needs.
    static constexpr std::array<Vec2, 8> kHeadings{
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
    constexpr Rect kRoom{-4, -5, 4, 5};
    constexpr int kMostBends = 6;

    Points points{{0, static_cast<float>(between(1, 5, random))}};
    // Headings 1 to 3 all lead to the right, away from the upright axis.
    int heading = between(1, 3, random);
    // Modulo 8, 7 acts as -1, so the same turns wind the other way.
    const int winding = pickFrom({1, 7}, random);
    for (int bend = 0; bend < kMostBends; ++bend) {
        points.push_back(points.back() + kHeadings[heading] * static_cast<float>(between(2, 6, random)));
        if (!kRoom.contains(points.back())) break;
        // A first stroke that lands on the level axis does not end the cord, so each cord has at
        // least two strokes.
        if (points.back().y == 0 && bend > 0) return points;
        // From heading 2, to the right, a turn of 2 leads to 4, down, with winding 1, and to (2 +
        // 14) % 8 = 0, up, with winding 7. A turn of 6 is a quarter turn against the winding.
        heading = (heading + winding * pickFrom({2, 2, 2, 2, 1, 3, 6}, random)) % 8;
    }
    return {};
}

Sketch knot(Random& random) {
    const Symmetry symmetry = mirrors(pickFrom({2, 2, 4}, random));
    Sketch sketch;
    for (int left = between(1, 2, random); left > 0; --left) {
        // A cord that strays comes back empty, so another is drawn until one arrives.
        Points points;
        while (points.empty()) points = cord(random);
        sketch.draw(points, symmetry);
    }
    pinSomeCrossings(sketch, random);
    return sketch;
}

Points row(int count, float halfWidth, float y) {
    // A single dot goes in the middle; the spacing below would divide by zero.
    if (count == 1) return {{0, y}};
    Points points;
    for (int i = 0; i < count; ++i) {
        points.push_back(
            {mix(-halfWidth, halfWidth, static_cast<float>(i) / static_cast<float>(count - 1)), y});
    }
    return points;
}

/// Joins each dot of the longer row to the dots of the shorter one that face it.
void cutFacets(Sketch& sketch, const Points& longer, const Points& shorter, const Symmetry& symmetry) {
    if (longer.size() < shorter.size()) return cutFacets(sketch, shorter, longer, symmetry);
    // With 5 dots against 3 the fan is 2: the first short dot meets long dots 0 to 2, the next 1
    // to 3, the last 2 to 4. Equal rows are joined one to one, and a tip meets every dot.
    const std::size_t fan = longer.size() - shorter.size();
    for (std::size_t i = 0; i < shorter.size(); ++i) {
        for (std::size_t j = i; j <= i + fan; ++j) sketch.draw({shorter[i], longer[j]}, symmetry);
    }
}

/// Rows of dots that narrow upwards and downwards from a girdle, with facets between them.
Sketch gem(Random& random) {
    const Points girdle = row(between(2, 5, random), kRadius, 0);
    const bool sameBelow = oneIn(3, random);
    // When both halves are alike, the second mirror supplies the lower one, and the loop over the
    // sides stops after the upper.
    const Symmetry symmetry = mirrors(sameBelow ? 2 : 1);
    Sketch sketch;
    sketch.draw(girdle);
    for (const float side : {1.f, -1.f}) {
        Points last = girdle;
        float slope = tenths(3, 9, random);
        for (int left = between(1, 2, random); left > 0 && last.size() > 1; --left) {
            const float height = tenths(18, 40, random);
            // The last dot of a row stands at its half width, so a slope of 0.5 over a height of 2
            // narrows 4 to 3.
            const float halfWidth = last.back().x - slope * height;
            // A row that has grown too narrow becomes a tip, and so does the last row below the
            // girdle. A tip ends the loop, as it leaves nothing to narrow.
            const bool isTip = halfWidth < 1 || (left == 1 && side < 0);
            const int count = isTip ? 1 : static_cast<int>(last.size()) + pickFrom({-1, -1, 0, 1}, random);
            const Points next = row(count, halfWidth, last.back().y + side * height);
            cutFacets(sketch, last, next, symmetry);
            sketch.draw(next, symmetry);
            last = next;
            // Each further row leans inwards more than the one before.
            slope += tenths(3, 8, random);
        }
        if (sameBelow) break;
    }
    return sketch;
}

constexpr std::array<Family, 6> kFamilies{{
    {"Rosette", rosette, 7},
    {"Knot", knot, 9},
    {"Lattice", lattice, 9},
    {"Pinwheel", pinwheel, 4},
    {"Mosaic", mosaic, 9},
    {"Gem", gem, 2},
}};

}  // namespace

// The table lives as long as the program, so the span can be kept.
std::span<const Family> ornamentFamilies() {
    return kFamilies;
}

}  // namespace tarvel::tracel
