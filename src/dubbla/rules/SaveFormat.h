// A game as the dictionary of its save file.
#pragma once

#include <optional>

#include "dubbla/rules/Game.h"
#include "engine/storage/Value.h"

namespace tarvel::dubbla {

ValueMap writeGame(const GameState& state);

/// A missing key reads as 0. There is no game in a file that has no tile, or a value that is never written.
std::optional<GameState> readGame(const ValueMap& file, int side);

}  // namespace tarvel::dubbla
