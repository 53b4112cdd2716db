#include "dubbla/Progress.h"

#include <fmt/format.h>

#include "dubbla/BoardSize.h"
#include "dubbla/rules/SaveFormat.h"
#include "engine/app/Services.h"

namespace tarvel::dubbla {
namespace {

constexpr const char* kTutorialShownKey = "IS_THE_FIRT_PLAY_NEW_DUBBLA";
constexpr const char* kLastSideKey = "COUNT_ROW_COLUMN_GAME";

std::string gameOpenKey(int side) {
    return fmt::format("{}_IS_SAVE_GAME_NEW_DUBBLA", side);
}

std::string gameFile(int side) {
    return fmt::format("{}_data_dubbla.plist", side);
}

bool isSet(std::string_view flag) {
    return settings().getInt(flag) == 1;
}

void storeFlag(std::string_view flag, bool set) {
    settings().setInt(flag, set ? 1 : 0);
    settings().flush();
}

}  // namespace

bool Progress::tutorialShown() {
    return isSet(kTutorialShownKey);
}

void Progress::markTutorialShown() {
    storeFlag(kTutorialShownKey, true);
}

std::optional<int> Progress::lastSide() {
    const int side = settings().getInt(kLastSideKey);
    if (!findBoardSize(side)) return std::nullopt;
    return side;
}

std::optional<GameState> Progress::loadGame(int side) {
    if (!isSet(gameOpenKey(side))) return std::nullopt;
    return readGame(saves().read(gameFile(side)), side);
}

void Progress::saveGame(const GameState& state) {
    saves().write(gameFile(state.board.side()), writeGame(state));
}

void Progress::markGameOpen(int side) {
    settings().setInt(kLastSideKey, side);
    storeFlag(gameOpenKey(side), true);
}

void Progress::markGameClosed(int side) {
    storeFlag(gameOpenKey(side), false);
}

}  // namespace tarvel::dubbla
