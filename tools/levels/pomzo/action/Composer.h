// Makes the levels that are not drawn by hand: an outline, set pieces in it, and colours over it.
#pragma once

#include <filesystem>
#include <optional>

#include "levels/pomzo/action/Outlines.h"

namespace tarvel::pomzo::levels::action {

class Composer {
public:
    /// Reads crowns.txt, pendants.txt and set-pieces.txt.
    explicit Composer(const std::filesystem::path& folder);

    /// The fair solver tries a few drafts, and the one that plays most as the level should is taken. Its
    /// shots are only a first guess. Nothing when no set piece fits the level's outline.
    std::optional<ActionLevel> compose(int level, std::uint32_t seed) const;

private:
    std::map<int, Outline> outlines_;
    std::vector<Drawing> pieces_;
};

}  // namespace tarvel::pomzo::levels::action
