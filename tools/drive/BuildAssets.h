// Where this build's assets are.
#pragma once

#include <string>

namespace tarvel::drive {

/// The folder beside the program's own, wherever the build tree has been moved; failing that, the one that
/// the build was configured with.
std::string buildAssetFolder();

}  // namespace tarvel::drive
