// A game in progress as a dictionary of integers, and back.
#pragma once

#include "engine/storage/Value.h"
#include "zirna/rules/Game.h"
#include "zirna/rules/Mode.h"

namespace tarvel::zirna {

ValueMap encodeGame(const Game& game);

/// A missing key reads as 0. Nothing when the dictionary holds a game that the mode cannot have saved.
/// Every piece draws a colour, and keeps it if its saved one is negative.
std::optional<Game> decodeGame(const ValueMap& saved, Mode mode, Random& random);

}  // namespace tarvel::zirna
