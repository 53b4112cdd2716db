// The hand-drawn material that the classic layouts are composed from.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/pomzo/classic/Layout.h"

namespace tarvel::pomzo::levels {

struct Drawings {
    struct Shape {
        Layout layout;
        /// It keeps its own colours. Any other shape is painted with a pattern.
        bool isPicture = false;
    };

    /// The levels that are drawn whole, as text: it also gives the order of their balls.
    std::map<int, std::string> levels;
    std::vector<Shape> shapes;

    /// Reads the form that drawings.txt describes.
    explicit Drawings(std::string_view text);
};

}  // namespace tarvel::pomzo::levels
