/*
 * Turns random choices into a layout and its cloth, and varies those choices. There are three ways
 * to make a level: a shape from the drawings, a parent's cells in a new pattern, or a parent with
 * retouches applied. reworks() tells the last from the other two and so decides which fields
 * count, which is why make, clutter and vary all ask it.
 */
#include "levels/pomzo/classic/Recipe.h"

namespace tarvel::pomzo::levels {
namespace {

constexpr int kMostRetouches = 4;
/// A picture is worth more than any pattern.
constexpr double kPictureClutter = -2.5;

Pattern anyPattern(Random& random) {
    return {3 + random.below(kColourCount - 2), random};
}

Design painted(const Layout& shape, const Pattern& pattern) {
    // Folding at the shape's own middle lets a shape that sits off centre get like halves too. A
    // ball in an outermost cell is dropped, since the cloth is empty there.
    Design design{.cloth = pattern.cloth(shape.doubledMiddle() / 2)};
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        if (shape.holds(spot)) design.layout.set(spot, design.cloth.at(spot));
    }
    return design;
}

}  // namespace

Design Design::ofPicture(const Layout& picture) {
    const int axis = picture.doubledMiddle() / 2;
    Layout cloth = picture;
    for (Layout known; known != cloth;) {
        known = cloth;
        for (Spot spot = 0; spot < kSpotCount; ++spot) {
            // Above before beside before below, and the inner side first so that both halves grow alike.
            for (const int side :
                 offsetOf(spot) < axis ? std::array{3, 2, 1, 0, 5, 4} : std::array{2, 3, 0, 1, 4, 5}) {
                // Reads from `known`, the state before this round, so a colour spreads one spot a
                // round. Reading from `cloth` would let it run on through the rest of the scan.
                if (isInner(spot) && !cloth.holds(spot)) cloth.set(spot, known.at(around(spot)[side]));
            }
        }
    }
    return {picture, cloth};
}

Recipe::Recipe(const Lineage* lineage, const Drawings& drawings, Random& random)
    : lineage_(lineage), drawings_(&drawings), pattern_(anyPattern(random)) {
    chooseShape(random);
    for (int count = reworks() ? random.below(3) : 0; count > 0; --count) retouches_.emplace_back(random);
}

Design Recipe::make(const Design& parent) const {
    if (!lineage_) {
        const Layout outline = turned_ ? shape()->layout.mirrored() : shape()->layout;
        return shape()->isPicture ? Design::ofPicture(outline) : painted(outline, pattern_);
    }
    if (!reworks()) return painted(parent.layout, pattern_);
    // Both go through the same exchange, so the cloth still matches the layout when the retouches
    // change the two in turn.
    Design design{lineage_->inherit(parent.layout), lineage_->inherit(parent.cloth)};
    for (const Retouch& retouch : retouches_) retouch.apply(design.layout, design.cloth);
    return design;
}

double Recipe::clutter(bool symmetric) const {
    // With fresh colours there is a lineage but no shape, so the pattern counts.
    if (!reworks()) return shape() && shape()->isPicture ? kPictureClutter : pattern_.clutter(symmetric);
    double sum = 0;
    for (const Retouch& retouch : retouches_) sum += retouch.clutter(symmetric);
    return sum;
}

void Recipe::vary(Random& random) {
    if (reworks()) return varyRetouches(random);
    switch (random.below(6)) {
        case 0: chooseShape(random); break;
        case 1: chooseShape(random); [[fallthrough]];
        case 2: pattern_ = anyPattern(random); break;
        default: pattern_.vary(random);
    }
}

void Recipe::chooseShape(Random& random) {
    shape_ = random.below(static_cast<int>(drawings_->shapes.size()));
    turned_ = random.below(2) == 0;
}

void Recipe::varyRetouches(Random& random) {
    const int count = static_cast<int>(retouches_.size());
    const int choice = random.below(8);
    // Without retouches there is nothing to pick from below, so one is added whatever the choice.
    // With four already there, choices 0 and 1 fall to the default and vary one.
    if (count == 0 || (choice < 2 && count < kMostRetouches)) {
        retouches_.emplace_back(random);
        return;
    }
    const auto chosen = retouches_.begin() + random.below(count);
    switch (choice) {
        case 2: retouches_.erase(chosen); break;
        case 3: *chosen = Retouch(random); break;
        case 4: *this = Recipe(lineage_, *drawings_, random); break;
        default: chosen->vary(random);
    }
}

}  // namespace tarvel::pomzo::levels
