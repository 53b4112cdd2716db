/*
 * Turns expanded pictures into jobs: a picture without a sheet becomes an image file, and the
 * others are grouped by sheet into a property list with its texture. Names are checked while the
 * jobs are put together, but rasterizing and packing wait inside `make`, so an asset that is up to
 * date costs no drawing.
 */
#include "bake/art/ArtJobs.h"

#include <fmt/format.h>

#include "bake/art/Rasterizer.h"
#include "bake/art/Sheet.h"
#include "engine/storage/PropertyList.h"

namespace tarvel::bake {
namespace {

// Two pictures with equal looks give the same pixels. The name is left out, so that drawFrames can
// share one drawing between them.
std::string looksOf(const Picture& picture) {
    return fmt::format("{}x{}{}", picture.width, picture.height, picture.svg);
}

Job fileJob(const Picture& picture) {
    const bool isJpeg = picture.name.ends_with(".jpg");
    if (!isJpeg && !picture.name.ends_with(".png"))
        throw BakeError(picture.place, "a t:file ends in .png or .jpg");
    // The name is no ingredient here, because the ledger already files the fingerprint under the
    // path.
    return {
        picture.place, {picture.name}, looksOf(picture), [picture, encode = isJpeg ? encodeJpeg : encodePng] {
            return std::vector{encode(rasterize(picture))};
        }};
}

// Draws equal pictures once and gives the frame all their names. If the first and third of three
// pictures look alike, frame 0 gets both names and frame 1 the second picture's.
std::vector<Frame> drawFrames(const std::vector<Picture>& pictures) {
    std::vector<Frame> frames;
    std::map<std::string, std::size_t> drawn;
    for (const Picture& picture : pictures) {
        const auto [entry, isNew] = drawn.try_emplace(looksOf(picture), frames.size());
        if (isNew) frames.push_back({{}, rasterize(picture)});
        frames[entry->second].names.push_back(picture.name);
    }
    return frames;
}

// `pictures` must not be empty. "ui.plist" brings "ui.png" along, and `make` returns its contents
// in this same order.
Job sheetJob(const std::string& path, const std::vector<Picture>& pictures) {
    const fs::path texture = fs::path(path).replace_extension(".png");
    Job job{pictures.front().place, {path, texture.string()}};
    // Names count here, since renaming a frame changes the property list.
    for (const Picture& picture : pictures) job.ingredients += picture.name + looksOf(picture);
    // Captures copies, because the job outlives the map of sheets in artJobs.
    job.make = [=] {
        const auto sheet = packSheet(drawFrames(pictures));
        if (!sheet) {
            throw BakeError(pictures.front().place,
                            fmt::format("the frames of '{0}' overflow {1} x {1} pixels", path, kLargestSide));
        }
        return std::vector{
            formatPropertyList({{"texture", texture.filename().string()}, {"frames", sheet->frames}}),
            encodePng(sheet->texture)};
    };
    return job;
}

}  // namespace

std::vector<Job> artJobs(const std::vector<Picture>& pictures, const std::vector<Picture>& beside) {
    std::vector<Job> jobs;
    std::map<std::string, std::vector<Picture>> sheets;
    std::map<std::string, std::string> places;
    // These names are only reserved: they get no job here, and a repeat among them is not
    // reported.
    for (const Picture& picture : beside) places.emplace(picture.name, picture.place);
    for (const Picture& picture : pictures) {
        if (picture.sheet.empty()) {
            jobs.push_back(fileJob(picture));
            continue;
        }
        // The check runs across the sheets, not within one. Files skip it, as their names are
        // paths, which the oven compares.
        if (const auto [first, isNew] = places.emplace(picture.name, picture.place); !isNew) {
            throw BakeError(picture.place,
                            fmt::format("the frame '{}' is also drawn at {}", picture.name, first->second));
        }
        sheets[picture.sheet].push_back(picture);
    }
    // A sheet enters the map with its first picture, so sheetJob gets at least one.
    for (const auto& [path, frames] : sheets) jobs.push_back(sheetJob(path, frames));
    return jobs;
}

}  // namespace tarvel::bake
