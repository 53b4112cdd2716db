/*
 * Loads sheets and single picture files and hands them out as shared pictures. A sheet's property
 * list names its texture and its frames, and all frames of a sheet share that one texture. Both
 * kinds of texture pass through loadTexture, which also lets the current view, if there is one,
 * prepare them.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Services.h"

namespace tarvel {
namespace {

Picture readFrame(const std::string& name, const Value& frame, const std::shared_ptr<Texture>& texture) {
    const auto points = [&](const char* key) { return frame[key].asFloat() / kTexelsPerPoint; };
    const Size size{points("sourceWidth"), points("sourceHeight")};
    const Size trimmed{points("width"), points("height")};
    // The sheet measures offsetY from the top, while area counts from the bottom: a source height
    // of 100 texels, an offset of 10 and a height of 60 give 50 - 5 - 30 = 15 points.
    return {.name = name,
            .texture = texture,
            .size = size,
            .area = Rect::at({points("offsetX"), size.height - points("offsetY") - trimmed.height}, trimmed),
            .topLeft = {frame["x"].asFloat(), frame["y"].asFloat()}};
}

}  // namespace

void PictureCache::addSheet(std::string_view path) {
    if (std::ranges::count(sheets_, path, &Sheet::path) > 0) return;
    const auto root = assets_.readPropertyList(path);
    if (!root) {
        assets_.reportMissing("sheet", path);
        return;
    }
    const auto texturePath =
        std::filesystem::path(path).replace_filename(valueAt(*root, "texture").asString());
    const auto texture = loadTexture(texturePath.string());
    // Nothing has been recorded yet, so a later call with this path tries again.
    if (!texture) return;

    Sheet& sheet = sheets_.emplace_back(Sheet{std::string(path)});
    for (const auto& [name, frame] : valueAt(*root, "frames").asMap()) {
        sheet.frames.emplace(name, std::make_shared<Picture>(readFrame(name, frame, texture)));
    }
}

void PictureCache::removeSheet(std::string_view path) {
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.path == path; });
}

void PictureCache::removeUnusedFiles() {
    // A count of 1 means that only the map itself still holds the picture.
    std::erase_if(files_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<const Picture> PictureCache::frame(std::string_view name) {
    // Goes from the newest sheet to the oldest, so a frame name found in two sheets comes from the
    // one added last.
    for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
        if (const auto found = sheet->frames.find(name); found != sheet->frames.end()) return found->second;
    }
    assets_.reportMissing("frame", name);
    return nullptr;
}

std::shared_ptr<const Picture> PictureCache::file(std::string_view path) {
    if (const auto found = files_.find(path); found != files_.end()) return found->second;
    const auto texture = loadTexture(path);
    // A failure is not stored, so each further request reads the file again.
    if (!texture) return nullptr;

    const Size size{static_cast<float>(texture->width) / kTexelsPerPoint,
                    static_cast<float>(texture->height) / kTexelsPerPoint};
    const Picture picture{std::string(path), true, texture, size, Rect::at({}, size)};
    return files_[picture.name] = std::make_shared<Picture>(picture);
}

std::shared_ptr<Texture> PictureCache::loadTexture(std::string_view path) {
    auto texture = Texture::ofFile(assets_.pathOf(path));
    if (!texture) {
        assets_.reportMissing("picture", path);
    } else if (View* view = director().view()) {
        view->prepare(texture);
    }
    return texture;
}

}  // namespace tarvel
