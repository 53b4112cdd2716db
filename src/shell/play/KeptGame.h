// A game in progress that outlasts the app: a save file, and a flag in the settings that says whether the
// file holds a game to go on with.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/Value.h"

namespace tarvel {

class KeptGame {
public:
    KeptGame(std::string file, std::string flagKey) : file_(std::move(file)), flagKey_(std::move(flagKey)) {}

    bool exists() const;
    /// Nothing unless the flag is set; empty if the file is missing or unreadable.
    std::optional<ValueMap> load() const;
    void keep(const ValueMap& game) const;
    void forget() const;

private:
    std::string file_;
    std::string flagKey_;
};

}  // namespace tarvel
