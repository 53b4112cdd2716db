/*
 * Ties a mode to the file and settings keys that hold its kept game and best score. The methods
 * look these names up through `storageOf` and hand the work to the settings, the score helper or
 * the kept-game store. The tutorial flag is shared by both branches of that lookup, as it does not
 * depend on the mode.
 */
#include "zirna/Progress.h"

#include "engine/app/Services.h"
#include "shell/hub/SharedKeys.h"
#include "shell/play/KeptGame.h"
#include "shell/play/Scores.h"
#include "zirna/rules/SaveFormat.h"

namespace tarvel::zirna {
namespace {

constexpr const char* kTutorialKey = "IS_FIRT_PLAY_GAME_ZIRNA";
constexpr int kTutorialDone = 6;

struct Storage {
    const char* file;
    const char* keptKey;
    const char* bestKey;
};

// Changing one of these strings cuts the mode off from whatever was stored under the old one.
constexpr Storage storageOf(Mode mode) {
    if (mode == Mode::Survival) {
        return {"game_data_survival1.plist", "IS_SAVE_GAME_SURVIVAL1_ZIRNA",
                "KEY_HEIGHT_SCORE_GAME_SURVIVAL1_ZIRNA"};
    }
    return {"game_data_new1.plist", "IS_SAVE_GAME_PUZZLE1_ZIRNA", KEY_HEIGHT_SCORE_GAME_PUZZLE1_ZIRNA};
}

KeptGame keptGameOf(Mode mode) {
    return {storageOf(mode).file, storageOf(mode).keptKey};
}

}  // namespace

bool Progress::tutorialDone() {
    // Only exactly 6 counts as finished; a smaller or larger stored number does not.
    return settings().getInt(kTutorialKey) == kTutorialDone;
}

void Progress::finishTutorial() {
    settings().storeInt(kTutorialKey, kTutorialDone);
}

int Progress::best() const {
    return settings().getInt(storageOf(mode_).bestKey);
}

void Progress::submitScore(int score) const {
    submitBestScore(storageOf(mode_).bestKey, score);
}

std::optional<Game> Progress::keptGame() const {
    const auto file = keptGameOf(mode_).load();
    // Decoding can also come back empty, so a file that loads is not yet a usable game.
    return file ? decodeGame(*file, mode_, sharedRandom()) : std::nullopt;
}

void Progress::keepGame(const Game& game) const {
    keptGameOf(mode_).keep(encodeGame(game));
}

void Progress::forgetGame() const {
    keptGameOf(mode_).forget();
}

}  // namespace tarvel::zirna
