// How one level is made: from a shape and a pattern, or from an earlier level and a few retouches.
#pragma once

#include <vector>

#include "levels/pomzo/classic/Drawings.h"
#include "levels/pomzo/classic/Lineage.h"
#include "levels/pomzo/classic/Retouch.h"

namespace tarvel::pomzo::levels {

struct Design {
    Layout layout;
    /// For every inner spot, the colour that would carry the layout's pattern on.
    Layout cloth;

    /// For a layout in colours of its own, each of which spreads to the spots nearest to it.
    static Design ofPicture(const Layout& picture);

    bool operator==(const Design&) const = default;
};

class Recipe {
public:
    /// Any recipe for a level of this lineage, or of none. The drawings must outlive it.
    Recipe(const Lineage* lineage, const Drawings& drawings, Random& random);

    /// `parent` is looked at only when there is a lineage.
    Design make(const Design& parent) const;
    /// `symmetric` tells whether the colours of what it makes are.
    double clutter(bool symmetric) const;
    /// The shape that it starts from. None when it has a lineage.
    const Drawings::Shape* shape() const { return lineage_ ? nullptr : &drawings_->shapes[shape_]; }

    /// Changes one thing about it.
    void vary(Random& random);

private:
    bool reworks() const { return lineage_ && lineage_->colours != Colours::fresh; }
    void chooseShape(Random& random);
    void varyRetouches(Random& random);

    const Lineage* lineage_;
    const Drawings* drawings_;
    std::size_t shape_ = 0;
    bool turned_ = false;
    Pattern pattern_;
    std::vector<Retouch> retouches_;
};

}  // namespace tarvel::pomzo::levels
