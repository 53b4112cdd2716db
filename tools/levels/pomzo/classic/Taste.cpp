#include "levels/pomzo/classic/Taste.h"

#include "levels/pomzo/classic/Figures.h"

namespace tarvel::pomzo::levels {

double flawsOf(int level, const Layout&, const Traits& traits) {
    double flaws = 0.08 * traits.singles + 0.03 * traits.groups;
    if (kEarlyLevels.contains(level) && !traits.mirroredColours) flaws += 0.7;
    return flaws;
}

}  // namespace tarvel::pomzo::levels
