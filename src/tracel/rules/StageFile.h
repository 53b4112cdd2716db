// The property list that holds a stage's figure among the assets.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/Value.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

/// The asset path of a stage; both numbers count from 1.
std::string stageFilePath(int pack, int stage);

/// Nothing when a required key is missing, there is no line to draw, or a dot lies absurdly far away.
std::optional<Figure> readStageFile(const ValueMap& root);

ValueMap writeStageFile(const Figure& figure);

}  // namespace tarvel::tracel
