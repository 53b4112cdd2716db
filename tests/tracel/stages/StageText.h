// Small figures for tests, written as in a pack's text.
#pragma once

#include <string>
#include <vector>

#include "levels/tracel/PackText.h"

namespace tarvel::tracel {

/// Each line's place is its number.
inline std::vector<bake::SourceLine> sourceOf(const std::vector<std::string>& texts) {
    std::vector<bake::SourceLine> lines;
    for (const std::string& text : texts) lines.push_back({std::to_string(lines.size() + 1), text});
    return lines;
}

inline Figure figureOf(const std::string& dots, const std::string& path) {
    return parsePack(sourceOf({"stage 1", "dots " + dots, "path " + path})).at(0).figure;
}

inline const std::string kTriangle = "A 100,300  B 400,300  C 250,600";
inline const std::string kSquare = "A 100,300  B 400,300  C 400,600  D 100,600";

}  // namespace tarvel::tracel
