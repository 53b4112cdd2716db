// The text that a pack of stages is kept in (docs/content.md). A stage is written as its dots and one
// solution, from which its lines and its hints follow.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

struct Stage {
    std::string name;  ///< For whoever edits the pack; the player never sees it.
    Figure figure;
};

using Pack = std::vector<Stage>;

/// Packs count from 1.
std::string packFileName(int pack);

/// Throws std::runtime_error, which says where the text is wrong.
Pack parsePack(std::string_view text);
std::string formatPack(const Pack& pack);

/// Spells a path of dot numbers, three to a step.
std::vector<HintStep> hintStepsOf(const std::vector<int>& path);

}  // namespace tarvel::tracel
