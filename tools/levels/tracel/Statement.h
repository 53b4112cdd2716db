// What the text files of stages and motifs share: one statement a line, a keyword first, `#` for comments.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tarvel::tracel {

struct Statement {
    std::string keyword;
    std::vector<std::string> words;

    /// The words from `first` on, as one text.
    std::string textFrom(std::size_t first) const;
};

/// A std::runtime_error that `handle` throws is passed on with the number of the line before its message.
void forEachStatement(std::string_view text, const std::function<void(const Statement&)>& handle);

/// Reads "x,y"; throws std::runtime_error for anything else.
Vec2 parsePoint(const std::string& word);

}  // namespace tarvel::tracel
