/*
 * Goes two levels up from the running program: /b/bin/tool looks for /b/assets. Error codes keep
 * failed lookups from throwing.
 */
#include "drive/BuildAssets.h"

#include <filesystem>

namespace tarvel::drive {

std::string buildAssetFolder() {
    std::error_code error;
    const auto beside =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
    return std::filesystem::is_directory(beside, error) ? beside.string() : TARVEL_ASSET_FOLDER;
}

}  // namespace tarvel::drive
