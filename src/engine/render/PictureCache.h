// The frames of the loaded sheets, and the picture files in use. A picture lives as long as anything shows
// it, whatever is unloaded meanwhile.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace tarvel {

class Assets;

class PictureCache {
public:
    explicit PictureCache(Assets& assets) : assets_(assets) {}

    /// `path` names the sheet's property list. A sheet that is loaded already is left as it is.
    void addSheet(std::string_view path);
    void removeSheet(std::string_view path);
    /// Forgets the files that nothing shows.
    void removeUnusedFiles();

    // What is missing is reported, and none is returned.
    std::shared_ptr<const Picture> frame(std::string_view name);
    std::shared_ptr<const Picture> file(std::string_view path);

private:
    using Pictures = std::map<std::string, std::shared_ptr<const Picture>, std::less<>>;

    struct Sheet {
        std::string path;
        Pictures frames;
    };

    std::shared_ptr<Texture> loadTexture(std::string_view path);

    Assets& assets_;
    std::vector<Sheet> sheets_;
    Pictures files_;
};

}  // namespace tarvel
