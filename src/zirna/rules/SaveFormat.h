// A game in progress as a dictionary of integers, and back.
#pragma once

#include "engine/storage/Value.h"
#include "zirna/rules/Game.h"
#include "zirna/rules/Mode.h"

namespace tarvel::zirna {

ValueMap encodeGame(const Game& game);

/// A missing key reads as 0. Nothing when the dictionary holds a game that the mode cannot have saved.
/// A piece saved with a negative colour is given a random one.
std::optional<Game> decodeGame(const ValueMap& saved, Mode mode, Random& random);

}  // namespace tarvel::zirna
