// One picture of many stages, for judging them side by side.
#pragma once

#include <string>

#include "levels/tracel/PackText.h"

namespace tarvel::tracel {

/// Writes a PNG file, in which a stage that breaks a layout rule is red. Throws std::runtime_error on
/// failure.
void writeContactSheet(const Pack& stages, const std::string& path);

}  // namespace tarvel::tracel
