#include "fusa/Progress.h"

#include "engine/app/Services.h"
#include "fusa/rules/SaveFormat.h"
#include "shell/hub/SharedKeys.h"

namespace tarvel::fusa {
namespace {

constexpr char kSaveFile[] = "game_data_fusa.plist";
constexpr char kHasSavedGame[] = "IS_SAVE_GAME_FUSA";
constexpr char kTutorialDone[] = "IS_PLAY_FIRT_GAME_FUSA";

void storeFlag(const char* key, bool set) {
    settings().setInt(key, set ? 1 : 0);
    settings().flush();
}

}  // namespace

bool Progress::tutorialDone() {
    return settings().getInt(kTutorialDone) != 0;
}

void Progress::finishTutorial() {
    storeFlag(kTutorialDone, true);
}

int Progress::bestScore() {
    return settings().getInt(KEY_HIGH_SCORE_GAME_FUSA);
}

bool Progress::hasSavedGame() {
    return settings().getInt(kHasSavedGame) == 1;
}

std::optional<GameState> Progress::loadGame() {
    return hasSavedGame() ? decodeGame(saves().read(kSaveFile)) : std::nullopt;
}

void Progress::saveGame(const GameState& state) {
    // Until a write succeeds the file holds an earlier game, which the flag must not bring back.
    if (saves().write(kSaveFile, encodeGame(state))) storeFlag(kHasSavedGame, true);
}

void Progress::endGame(int score) {
    if (score > bestScore()) settings().setInt(KEY_HIGH_SCORE_GAME_FUSA, score);
    storeFlag(kHasSavedGame, false);
}

}  // namespace tarvel::fusa
