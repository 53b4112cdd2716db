// The drawn motifs: houses, boats, animals and the like, read from the files in motifs/.
//
//     motif Sloop
//         both 0,0 2.5,0 4,2 0,2        strokes that are also drawn mirrored in x = 0
//         once 0,2 0,9 ; 0,9 4,3 0,3    strokes that are drawn as they stand; ";" lifts the pen
//
// A motif is about 8 units wide and 10 high, with y upwards.
#pragma once

#include <vector>

#include "levels/tracel/PackText.h"

namespace tarvel::tracel {

/// The figures have only dots and plain lines. Throws bake::BakeError, which says where the text is wrong.
std::vector<Stage> parseMotifs(const std::vector<bake::SourceLine>& lines);

}  // namespace tarvel::tracel
