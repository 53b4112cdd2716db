/*
 * Maps a mode to its play scene class and keeps the two mode flags in step. Popups ask for the
 * running mode here, then read its score, clear its scene or build a new one. Building clears the
 * old instance first, so a score has to be read before that.
 */
#include "zirna/scenes/Modes.h"

#include "engine/app/Services.h"
#include "shell/hub/GameEntries.h"
#include "zirna/rules/ManagerGame_Zirna.h"
#include "zirna/scenes/GameScene_Zirna.h"
#include "zirna/scenes/SurvivalScene_Zirna.h"
#include "zirna/scenes/TutorialScene_Zirna.h"

namespace tarvel::zirna {
namespace {

template <class PlayScene>
int scoreIn() {
    // `getInstance` makes a layer when there is none, so the flag is asked first.
    return PlayScene::isGamePlaying ? PlayScene::getInstance()->getScoreGame() : 0;
}

}  // namespace

std::optional<Mode> runningMode() {
    // Survival wins if both flags are set.
    if (ManagerGame_Zirna::IsSurvivalGame) return Mode::Survival;
    if (ManagerGame_Zirna::IsPuzzleGame) return Mode::Classic;
    return std::nullopt;
}

void setRunningMode(std::optional<Mode> mode) {
    // An empty optional equals neither mode, so passing none clears both flags.
    ManagerGame_Zirna::IsPuzzleGame = mode == Mode::Classic;
    ManagerGame_Zirna::IsSurvivalGame = mode == Mode::Survival;
}

int currentScore(Mode mode) {
    return mode == Mode::Classic ? scoreIn<GameScene_Zirna>() : scoreIn<SurvivalScene_Zirna>();
}

void clearPlayScene(Mode mode) {
    if (mode == Mode::Classic) {
        GameScene_Zirna::clearInstance();
    } else {
        SurvivalScene_Zirna::clearInstance();
    }
}

Scene* createPlayScene(Mode mode) {
    clearPlayScene(mode);
    return mode == Mode::Classic ? GameScene_Zirna::createScene() : SurvivalScene_Zirna::createScene();
}

Scene* createEntryScene(Mode mode) {
    return Progress::tutorialDone() ? createPlayScene(mode) : TutorialScene_Zirna::createScene();
}

void changeScene(Scene* scene) {
    director().replaceScene(scene, 0.5f);
}

}  // namespace tarvel::zirna

tarvel::Scene* tarvel::zirnaEntryScene() {
    // The flags may still name the survival mode, and the popups go by them.
    zirna::setRunningMode(zirna::Mode::Classic);
    return zirna::createEntryScene(zirna::Mode::Classic);
}
