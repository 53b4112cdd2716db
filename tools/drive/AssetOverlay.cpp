/*
 * Fills a temporary folder with links to an asset folder's entries, and turns links into real
 * folders only along a replaced path.
 */
#include "drive/AssetOverlay.h"

#include <filesystem>
#include <fstream>

namespace tarvel::drive {
namespace {

namespace fs = std::filesystem;

void linkEntries(const fs::path& from, const fs::path& into) {
    for (const auto& entry : fs::directory_iterator(from)) {
        fs::create_symlink(fs::absolute(entry), into / entry.path().filename());
    }
}

/// Turns a link to a folder into a folder of links, in which single files can be replaced.
void unfold(const fs::path& folder) {
    const fs::path linked = fs::is_symlink(folder) ? fs::read_symlink(folder) : fs::path();
    if (!linked.empty()) fs::remove(folder);
    fs::create_directory(folder);
    if (!linked.empty()) linkEntries(linked, folder);
}

}  // namespace

AssetOverlay::AssetOverlay(const std::string& assetFolder) {
    linkEntries(assetFolder, path());
}

void AssetOverlay::replace(std::string_view name, std::string_view content) {
    fs::path file = path();
    // For "a/b/c.png" this unfolds a, then a/b. Outermost first, or a/b would still lie in the
    // source folder.
    for (const fs::path& part : fs::path(name).parent_path()) unfold(file /= part);
    file /= fs::path(name).filename();
    // The link has to go first, since writing through it would change the source file.
    fs::remove(file);
    if (!content.empty()) std::ofstream(file, std::ios::binary) << content;
}

}  // namespace tarvel::drive
