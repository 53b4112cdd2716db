/*
 * Keeps the best score and the tutorial flag as integers in the settings, and the game in progress
 * in a file of its own, converted by encodeGame and decodeGame. endGame touches both: it submits
 * the score, then forgets the game.
 */
#include "fusa/Progress.h"

#include "engine/app/Services.h"
#include "fusa/rules/SaveFormat.h"
#include "shell/hub/SharedKeys.h"
#include "shell/play/KeptGame.h"
#include "shell/play/Scores.h"

namespace tarvel::fusa {
namespace {

// Keep the spelling: under another key, players who finished the tutorial would count as new.
constexpr char kTutorialDone[] = "IS_PLAY_FIRT_GAME_FUSA";

KeptGame keptGame() {
    return {"game_data_fusa.plist", "IS_SAVE_GAME_FUSA"};
}

}  // namespace

bool Progress::tutorialDone() {
    return settings().getInt(kTutorialDone) != 0;
}

void Progress::finishTutorial() {
    settings().storeInt(kTutorialDone, 1);
}

int Progress::bestScore() {
    return settings().getInt(KEY_HIGH_SCORE_GAME_FUSA);
}

bool Progress::hasSavedGame() {
    return keptGame().exists();
}

std::optional<GameState> Progress::loadGame() {
    const auto file = keptGame().load();
    return file ? decodeGame(*file) : std::nullopt;
}

void Progress::saveGame(const GameState& state) {
    keptGame().keep(encodeGame(state));
}

void Progress::endGame(int score) {
    submitBestScore(KEY_HIGH_SCORE_GAME_FUSA, score);
    keptGame().forget();
}

}  // namespace tarvel::fusa
