#include "zirna/Progress.h"

#include "engine/app/Services.h"
#include "shell/hub/SharedKeys.h"
#include "zirna/rules/SaveFormat.h"

namespace tarvel::zirna {
namespace {

constexpr const char* kTutorialKey = "IS_FIRT_PLAY_GAME_ZIRNA";
constexpr int kTutorialDone = 6;
constexpr int kGameKept = 1;

struct Storage {
    const char* file;
    const char* keptKey;
    const char* bestKey;
};

constexpr Storage storageOf(Mode mode) {
    if (mode == Mode::Survival) {
        return {"game_data_survival1.plist", "IS_SAVE_GAME_SURVIVAL1_ZIRNA",
                "KEY_HEIGHT_SCORE_GAME_SURVIVAL1_ZIRNA"};
    }
    return {"game_data_new1.plist", "IS_SAVE_GAME_PUZZLE1_ZIRNA", KEY_HEIGHT_SCORE_GAME_PUZZLE1_ZIRNA};
}

void store(const char* key, int value) {
    settings().setInt(key, value);
    settings().flush();
}

}  // namespace

bool Progress::tutorialDone() {
    return settings().getInt(kTutorialKey) == kTutorialDone;
}

void Progress::finishTutorial() {
    store(kTutorialKey, kTutorialDone);
}

int Progress::best() const {
    return settings().getInt(storageOf(mode_).bestKey);
}

void Progress::submitScore(int score) const {
    if (score > best()) store(storageOf(mode_).bestKey, score);
}

std::optional<Game> Progress::keptGame() const {
    const Storage storage = storageOf(mode_);
    if (settings().getInt(storage.keptKey) != kGameKept) return std::nullopt;
    return decodeGame(saves().read(storage.file), mode_, sharedRandom());
}

void Progress::keepGame(const Game& game) const {
    const Storage storage = storageOf(mode_);
    // After a failed write the file may still hold a game that has ended, which must not come back.
    if (saves().write(storage.file, encodeGame(game))) store(storage.keptKey, kGameKept);
}

void Progress::forgetGame() const {
    store(storageOf(mode_).keptKey, 0);
}

}  // namespace tarvel::zirna
