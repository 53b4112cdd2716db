// The SVG sources under content/art, read on demand, and the search for the element that a reference names.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "bake/Source.h"
#include "bake/art/Datum.h"

namespace tarvel::bake {

struct ArtFile {
    fs::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> elementsById;
    Scope variables;  ///< The root's t:let, over the palettes of the file's game and of the kit.

    std::string placeAt(std::ptrdiff_t offset) const;
};

struct ArtElement {
    const ArtFile* file;
    pugi::xml_node node;

    std::string place() const { return file->placeAt(node.offset_debug()); }
};

class ArtLibrary {
public:
    explicit ArtLibrary(const fs::path& root) : root_(root.lexically_normal()) {}

    const std::vector<const ArtFile*>& filesOf(const std::string& game);

    /// "other.svg#id" names a file relative to `from`. "#id" is looked for in `from`, then in the other files
    /// of its game, then in the kit.
    ArtElement find(std::string_view reference, const ArtFile& from);

private:
    const ArtFile& load(const fs::path& path);
    const Scope* paletteFor(const fs::path& path);
    std::string gameOf(const fs::path& path) const;

    fs::path root_;
    std::map<fs::path, std::unique_ptr<ArtFile>> files_;
    std::map<std::string, std::vector<const ArtFile*>> games_;
};

}  // namespace tarvel::bake
