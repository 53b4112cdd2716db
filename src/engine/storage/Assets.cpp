/*
 * Resolves asset names against the folder, reads property lists from it and keeps track of names
 * that were not found.
 */
#include "engine/storage/Assets.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PropertyList.h"

namespace tarvel {

std::string Assets::pathOf(std::string_view name) const {
    return fmt::format("{}/{}", folder_, name);
}

std::optional<ValueMap> Assets::readPropertyList(std::string_view name) {
    const auto text = readFile(pathOf(name));
    if (!text) noteMissing(name);
    return text ? parsePropertyList(*text) : std::nullopt;
}

void Assets::reportMissing(std::string_view kind, std::string_view name) {
    noteMissing(name);
    // The set refuses a name it already holds, so the message appears once even though
    // noteMissing() runs each time.
    if (reported_.emplace(name).second) logError("missing {}: {}", kind, name);
}

void Assets::noteMissing(std::string_view name) {
    if (std::ranges::count(missing_, name) == 0) missing_.emplace_back(name);
}

std::vector<std::string> Assets::takeMissing() {
    // Empties the list but not reported_, so a later miss is listed again without a second
    // message.
    return std::exchange(missing_, {});
}

}  // namespace tarvel
