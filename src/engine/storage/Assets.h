// The read-only folder of pictures, sounds, fonts and levels, whose files are named by relative paths.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Value.h"

namespace tarvel {

class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    std::string pathOf(std::string_view name) const;

    /// Nothing when the file is missing or is no property list. Saying so is left to the caller, who knows
    /// what else can be wrong with it.
    std::optional<ValueMap> readPropertyList(std::string_view name);

    /// Says on standard error, once for each name, that a picture, frame, font or sound is not to be had.
    void reportMissing(std::string_view kind, std::string_view name);

    /// What was asked for and not found since the last call.
    std::vector<std::string> takeMissing();

private:
    void noteMissing(std::string_view name);

    std::string folder_;
    std::set<std::string, std::less<>> reported_;
    std::vector<std::string> missing_;
};

}  // namespace tarvel
