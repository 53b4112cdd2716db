// A game in progress as the dictionary of integers that the save file holds.
#pragma once

#include <optional>

#include "engine/storage/Value.h"
#include "fusa/rules/Game.h"

namespace tarvel::fusa {

ValueMap encodeGame(const GameState& state);

/// A missing key reads as 0. Nothing when the dictionary holds a number that no game could have written.
std::optional<GameState> decodeGame(const ValueMap& file);

}  // namespace tarvel::fusa
