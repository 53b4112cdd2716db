/*
 * Maps Dubbla's progress to settings and to one kept game for each side.
 */
#include "dubbla/Progress.h"

#include <fmt/format.h>

#include "dubbla/BoardSize.h"
#include "dubbla/rules/SaveFormat.h"
#include "engine/app/Services.h"
#include "shell/play/KeptGame.h"

namespace tarvel::dubbla {
namespace {

// These spellings are what is stored on the device; changing one would make its old value
// unreadable.
constexpr const char* kTutorialShownKey = "IS_THE_FIRT_PLAY_NEW_DUBBLA";
constexpr const char* kLastSideKey = "COUNT_ROW_COLUMN_GAME";

KeptGame keptGame(int side) {
    return {fmt::format("{}_data_dubbla.plist", side), fmt::format("{}_IS_SAVE_GAME_NEW_DUBBLA", side)};
}

}  // namespace

bool Progress::tutorialShown() {
    return settings().getInt(kTutorialShownKey) == 1;
}

void Progress::markTutorialShown() {
    settings().storeInt(kTutorialShownKey, 1);
}

std::optional<int> Progress::lastSide() {
    const int side = settings().getInt(kLastSideKey);
    // A value that is no board size, such as 7, counts as nothing stored, so callers may look up
    // the result without a null check.
    if (!findBoardSize(side)) return std::nullopt;
    return side;
}

std::optional<GameState> Progress::loadGame(int side) {
    const auto file = keptGame(side).load();
    // A missing file and one that readGame turns down both give none, and the caller starts a new
    // game.
    return file ? readGame(*file, side) : std::nullopt;
}

void Progress::saveGame(const GameState& state) {
    keptGame(state.board.side()).keep(writeGame(state));
}

void Progress::saveLastSide(int side) {
    settings().storeInt(kLastSideKey, side);
}

void Progress::markGameClosed(int side) {
    keptGame(side).forget();
}

}  // namespace tarvel::dubbla
