// The text that a pack of stages is kept in (docs/content.md). A stage is written as its dots and one
// solution, from which its lines and its hints follow.
#pragma once

#include <string>
#include <vector>

#include "bake/Source.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

struct Stage {
    std::string name;  ///< For whoever edits the pack; the player never sees it.
    Figure figure;
};

using Pack = std::vector<Stage>;

/// Packs count from 1.
std::string packFileName(int pack);

/// Throws bake::BakeError, which says where the text is wrong.
Pack parsePack(const std::vector<bake::SourceLine>& lines);
std::string formatPack(const Pack& pack);

/// Reads "x,y".
Vec2 parsePoint(const bake::SourceLine& line, std::string_view word);
/// What follows the first `skipped` words of a line.
std::string textAfter(const bake::SourceLine& line, int skipped);

/// Spells a path of dot numbers, three to a step.
std::vector<HintStep> hintStepsOf(const std::vector<int>& path);

}  // namespace tarvel::tracel
