/*
 * Loads and saves property lists in one folder without losing a file that could not be read.
 * read() moves such a file aside, and if that fails, remembers its name in notKept_. write() then
 * tries the move again before it replaces anything.
 */
#include "engine/storage/SaveFolder.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PropertyList.h"

namespace tarvel {
namespace {

/// One that was kept earlier, and may be the one with the player's progress in it, moves on to a numbered
/// name.
std::error_code keepAsDamaged(const std::string& path) {
    namespace fs = std::filesystem;
    // The newest damaged file gets the plain name. With "a.damaged" and "a.damaged.1" present, the
    // older "a.damaged" becomes "a.damaged.2" first.
    const std::string kept = path + ".damaged";
    std::error_code error;
    // A file that is not there leaves the error clear, which counts as success.
    if (!fs::exists(path, error)) return error;
    if (fs::exists(kept, error)) {
        int number = 1;
        while (fs::exists(fmt::format("{}.{}", kept, number), error)) ++number;
        fs::rename(kept, fmt::format("{}.{}", kept, number), error);
    }
    if (!error) fs::rename(path, kept, error);
    return error;
}

}  // namespace

SaveFolder::SaveFolder(std::string path) : path_(std::move(path)) {
    std::error_code ignored;  // each write will say what is wrong
    std::filesystem::create_directories(path_, ignored);
}

std::string SaveFolder::pathOf(std::string_view name) const {
    return std::filesystem::path(path_) / name;
}

ValueMap SaveFolder::read(std::string_view name) {
    const std::string path = pathOf(name);
    if (const auto text = readFile(path)) {
        if (auto content = parsePropertyList(*text)) return std::move(*content);
    }
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};

    logError("{} cannot be read and is taken as empty", path);
    // A set error converts to true, so the name is noted only when the move failed.
    if (keepAsDamaged(path)) notKept_.emplace(name);
    return {};
}

bool SaveFolder::write(std::string_view name, const ValueMap& content) {
    const std::string path = pathOf(name);
    std::error_code error;
    // While the unreadable file cannot be moved, the save fails rather than overwrite it. Once it
    // is moved, the name is forgotten and saving goes on as usual.
    if (const auto damaged = notKept_.find(name); damaged != notKept_.end()) {
        error = keepAsDamaged(path);
        if (!error) notKept_.erase(damaged);
    }
    if (!error) error = replaceFile(path, formatPropertyList(content));
    if (error) logError("cannot save {}: {}", path, error.message());
    return !error;
}

}  // namespace tarvel
