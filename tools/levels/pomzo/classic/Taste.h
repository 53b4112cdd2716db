// What makes one layout worse than another that serves the figures as well: to the eye, and in play.
#pragma once

#include "levels/pomzo/classic/Traits.h"

namespace tarvel::pomzo::levels {

/// About 1 for each thing that a designer would want to put right.
double flawsOf(int level, const Layout& layout, const Traits& traits);

}  // namespace tarvel::pomzo::levels
