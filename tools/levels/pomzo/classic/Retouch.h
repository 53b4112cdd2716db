// One deliberate change to a layout, such as a fringe along its lower edge or a band in a new colour. A
// layout whose cells are their own mirror image is changed alike on both sides.
#pragma once

#include "levels/pomzo/classic/Pattern.h"

namespace tarvel::pomzo::levels {

class Retouch {
public:
    /// Any retouch at all.
    explicit Retouch(Random& random);

    /// `cloth` gives the colours with which the layout's own pattern would go on.
    void apply(Layout& layout, const Layout& cloth) const;
    /// How much it is likely to look like an accident, on a layout whose colours end up symmetric or not.
    double clutter(bool symmetric) const;

    /// Changes one thing about it.
    void vary(Random& random);

private:
    enum class Kind {
        // They add balls.
        fringe,
        taper,
        lengthen,
        widen,
        fillGaps,
        fillNooks,
        bead,
        // They take balls away.
        narrow,
        cutLine,
        pierce,
        // They recolour.
        band,
        dye,
        jewel,
        count
    };

    bool adds() const { return kind_ <= Kind::bead; }
    bool drops() const { return !adds() && kind_ <= Kind::pierce; }
    /// Which spots of a line it changes.
    bool takes(const Layout& layout, Spot spot, std::optional<int> axis) const;

    Kind kind_;
    /// Where it begins, and the lines that it runs over from there.
    Spot spot_;
    int lines_;
    /// For a dye, the colour that it replaces.
    int dyed_;
    /// For a lengthening, how far the shape moves to the right in two lines.
    int slant_;
    bool continuesCloth_;
    Pattern paint_;
};

}  // namespace tarvel::pomzo::levels
