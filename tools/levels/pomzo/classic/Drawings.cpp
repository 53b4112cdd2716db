/*
 * Splits the text into drawings at empty lines: one under a level heading is kept as text for that
 * level, and any other becomes a shape.
 */
#include "levels/pomzo/classic/Drawings.h"

#include <cstdlib>
#include <sstream>

#include "levels/pomzo/classic/Traits.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {

Drawings::Drawings(std::string_view text) {
    constexpr std::string_view kHeading = "level ";
    // The added line ends make sure that an empty line closes the last drawing too.
    std::istringstream lines(std::string(text) + "\n\n");
    std::string drawing;
    int level = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) continue;
        if (line.starts_with(kHeading)) {
            level = std::atoi(line.substr(kHeading.size()).c_str());
        } else if (!line.empty()) {
            drawing += line + '\n';
        } else if (level != 0) {
            // Resetting both leaves further empty lines without effect.
            levels[std::exchange(level, 0)] = std::exchange(drawing, {});
        } else if (!drawing.empty()) {
            const Layout layout(readLayout(std::exchange(drawing, {})));
            shapes.push_back({layout, Traits(layout).colours > 1});
        }
    }
}

}  // namespace tarvel::pomzo::levels
