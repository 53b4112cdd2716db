// Makes packs 2 to 10 from the drawn motifs and from ornaments. The same input gives the same packs.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "levels/tracel/PackText.h"

namespace tarvel::tracel {

inline constexpr int kFirstGeneratedPack = 2;

struct GeneratorInput {
    Pack firstPack;  ///< Drawn by hand; no other stage may resemble one of these.
    std::vector<Stage> motifs;
    std::set<std::string> rejects;  ///< The names of ornaments that a designer has turned down.
};

/// The plain drawings of packs 2 to 10. Throws std::runtime_error when a pack cannot be filled.
std::vector<Pack> chooseDrawings(const GeneratorInput& input);

/// Makes puzzles of one pack's drawings, and puts them in order of difficulty.
Pack tunePack(int number, Pack drawings);

}  // namespace tarvel::tracel
