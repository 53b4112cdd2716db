/*
 * Loads SVG files once, indexes their elements by id, and resolves references to them. Loading a
 * file first loads the palette that its variables build on, then evaluates the root's t:let over
 * it. Files stay in the library for its whole life, so the pointers, nodes and scopes that it
 * hands out stay valid as long as it does. Nothing here is locked, so one thread at a time may use
 * a library.
 */
#include "bake/art/ArtLibrary.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "bake/art/Expression.h"
#include "bake/art/Rasterizer.h"

namespace tarvel::bake {
namespace {

constexpr char kKit[] = "kit";
constexpr char kPalette[] = "palette.svg";

// Walks the whole tree, so an element that draws nothing can be referred to as well.
void indexElements(ArtFile& file, pugi::xml_node node) {
    if (const auto id = node.attribute("id"); id && !file.elementsById.emplace(id.value(), node).second) {
        throw BakeError(ArtElement{&file, node}.place(),
                        fmt::format("the id '{}' is used twice", id.value()));
    }
    for (const pugi::xml_node child : node.children()) indexElements(file, child);
}

// Goes on after the first match, so that an id found in two of the files is an error and not a
// matter of their order.
std::optional<ArtElement> findAmong(const std::vector<const ArtFile*>& files, std::string_view id) {
    std::optional<ArtElement> found;
    for (const ArtFile* file : files) {
        const auto entry = file->elementsById.find(id);
        if (entry == file->elementsById.end()) continue;
        if (found) {
            throw ArtError(
                fmt::format("'#{}' is in both {} and {}", id, found->place(), file->path.string()));
        }
        found = {file, entry->second};
    }
    return found;
}

}  // namespace

std::string ArtFile::placeAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", path.string(), 1 + std::count(text.begin(), end, '\n'));
}

const std::vector<const ArtFile*>& ArtLibrary::filesOf(const std::string& game) {
    // The map doesn't move its entries, so the returned reference survives later calls for other
    // games.
    const auto [entry, isNew] = games_.try_emplace(game);
    if (isNew) {
        for (const fs::path& path : listSources(root_ / game, ".svg")) entry->second.push_back(&load(path));
    }
    return entry->second;
}

ArtElement ArtLibrary::find(std::string_view reference, const ArtFile& from) {
    const auto hash = reference.find('#');
    const std::string_view id = reference.substr(hash + 1);
    std::optional<ArtElement> found;
    // The nearest match wins, so an id in the file hides the same id elsewhere in its game, and
    // one in the game hides the kit's.
    if (hash == 0) {
        found = findAmong({&from}, id);
        if (!found) found = findAmong(filesOf(gameOf(from.path)), id);
        if (!found) found = findAmong(filesOf(kKit), id);
    } else if (hash != std::string_view::npos) {
        // From "art/chess/a.svg", "../kit/b.svg#x" becomes "art/kit/b.svg". Without the normal
        // form the same file could be loaded twice under two keys.
        const fs::path path = (from.path.parent_path() / reference.substr(0, hash)).lexically_normal();
        if (fs::exists(path)) found = findAmong({&load(path)}, id);
    }
    if (!found) throw ArtError(fmt::format("cannot find '{}'", reference));
    return *found;
}

const ArtFile& ArtLibrary::load(const fs::path& path) {
    if (const auto known = files_.find(path); known != files_.end()) return *known->second;

    // On the heap, so that its address holds when the pointer moves into the map. Other scopes may
    // point to its variables.
    auto file = std::make_unique<ArtFile>();
    file->path = path;
    file->text = readSource(path);
    if (const auto parsed = file->document.load_buffer(file->text.data(), file->text.size()); !parsed) {
        throw BakeError(file->placeAt(parsed.offset), parsed.description());
    }
    checkSvg(file->text, path.string());
    const pugi::xml_node root = file->document.document_element();
    indexElements(*file, root);
    file->variables = Scope(paletteFor(path));
    try {
        define(root.attribute("t:let").value(), file->variables);
    } catch (const ArtError& error) {
        throw BakeError(ArtElement{file.get(), root}.place(), error.what());
    }
    // Stored only when complete, so a file with a fault is never found as known.
    return *(files_[path] = std::move(file));
}

// The game's palette comes first and has the kit's as its own outer scope. A palette skips itself,
// which ends the recursion at the kit's palette with no outer scope.
const Scope* ArtLibrary::paletteFor(const fs::path& path) {
    for (const fs::path& palette : {root_ / gameOf(path) / kPalette, root_ / kKit / kPalette}) {
        if (palette != path && fs::exists(palette)) return &load(palette).variables;
    }
    return nullptr;
}

// The first folder below the root: "art/chess/board/a.svg" belongs to "chess" when the root is
// "art".
std::string ArtLibrary::gameOf(const fs::path& path) const {
    return path.lexically_relative(root_).begin()->string();
}

}  // namespace tarvel::bake
