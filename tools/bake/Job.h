// One piece of baking: the assets that it makes, and how to tell that they are out of date.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvel::bake {

struct Job {
    std::string place;               ///< The source to name in an error.
    std::vector<std::string> paths;  ///< Relative to the asset root.
    std::string ingredients;         ///< Changes whenever the result would.
    /// The content of each path. Jobs run side by side.
    std::function<std::vector<std::string>()> make;
};

/// For an asset that is as quickly made as compared.
inline Job readyJob(std::string place, std::string path, const std::string& content) {
    return {std::move(place), {std::move(path)}, content, [content] { return std::vector{content}; }};
}

}  // namespace tarvel::bake
