/*
 * Keeps one table of asset paths for each game, and loads or unloads a game by walking its table.
 * The file suffix decides whether a path goes to the picture cache or to the audio service.
 * Loading only adds to what is there, so a caller that wants just one game's assets in memory
 * unloads first. The leaderboard message is built afresh from the stored best scores each time.
 */
#include "shell/hub/ManagerGameTotal.h"

#include <fmt/core.h>

#include <span>

#include "engine/app/Services.h"
#include "engine/render/PictureCache.h"
#include "shell/bridge/Bridge.h"
#include "shell/bridge/Messages.h"
#include "shell/hub/SharedKeys.h"

namespace tarvel {
namespace {

// Each game's sheets, then its sounds. A sound that is not listed still plays; it only loads on first use.
using AssetList = std::span<const std::string_view>;

constexpr std::string_view kPomzo[] = {
    "Pomzo/MainGame_1.plist",
    "Pomzo/MainGame_2.plist",
    "Pomzo/BallNewAnim.plist",
    "Pomzo/BallNormalAnim.plist",
    "Pomzo/sounds_pomzo/destroyBall.wav",
    "Pomzo/sounds_pomzo/lose.wav",
    "Pomzo/sounds_pomzo/stick.wav",
    "Pomzo/sounds_pomzo/winGame.wav",
    "Fusa/click_button.wav",
};
constexpr std::string_view kZirna[] = {
    "Zirna/MainGame.plist",   "Zirna/AnimationBomber.plist", "Fusa/click_button.wav", "Fusa/click_brick.wav",
    "Zirna/eat_one_line.wav", "Zirna/eat_lines.wav",         "Fusa/gameover.wav",     "Fusa/block_return.wav",
    "Fusa/block_show.wav",    "Zirna/explode.wav",
};
constexpr std::string_view kDubbla[] = {"Dubbla/MainGame.plist"};
constexpr std::string_view kFusa[] = {
    "Fusa/MainGame.plist",   "Fusa/click_button.wav", "Fusa/click_brick.wav",
    "Fusa/combine.wav",      "Fusa/explode_bomb.wav", "Fusa/gameover.wav",
    "Fusa/block_return.wav", "Fusa/block_show.wav",   "Fusa/rotate_item.wav",
};
constexpr std::string_view kTracel[] = {
    "Tracel/MainGame.plist",           "Tracel/sounds/daily_bonus.wav", "Tracel/sounds/draw_line.wav",
    "Tracel/sounds/hint_tutorial.wav", "Fusa/click_button.wav",         "Tracel/sounds/unlock_level.wav",
    "Pomzo/sounds_pomzo/winGame.wav",
};
// Unloading works through this table alone, so a new game's list has to be added here or its
// assets would stay in memory.
constexpr AssetList kAllGames[] = {kPomzo, kZirna, kDubbla, kFusa, kTracel};

// Whatever does not end in .plist is taken for a sound, so a list may hold nothing but sheets and
// sounds.
bool isSheet(std::string_view path) {
    return path.ends_with(".plist");
}

void load(AssetList list) {
    for (const std::string_view path : list)
        isSheet(path) ? pictures().addSheet(path) : audio().preloadEffect(path);
}

void unload(AssetList list) {
    for (const std::string_view path : list)
        isSheet(path) ? pictures().removeSheet(path) : audio().unloadEffect(path);
}

}  // namespace

void ManagerGameTotal::loadImageSound_Tracel() {
    load(kTracel);
}

void ManagerGameTotal::loadImageSound_Pomzo() {
    load(kPomzo);
}

void ManagerGameTotal::loadImageSound_Zirna() {
    load(kZirna);
}

void ManagerGameTotal::loadImageSound_Fusa() {
    load(kFusa);
}

void ManagerGameTotal::loadImageSound_Dubbla() {
    load(kDubbla);
}

void ManagerGameTotal::unLoadImageSoundTotalGame() {
    // Going through all the lists saves keeping a record of which game was loaded. It also means
    // that assets which were never loaded are unloaded, and shared ones repeatedly:
    // Fusa/click_button.wav is in four lists.
    for (const AssetList list : kAllGames) unload(list);
    // This comes after the sheets are removed, so that files which only they used can go too.
    pictures().removeUnusedFiles();
}

void ManagerGameTotal::submitShowHighScoreTotalGame() {
    // Scores travel as text, so a best of 120 is sent as a string and not as a number.
    const auto best = [](std::string_view key) { return std::to_string(settings().getInt(key)); };
    ValueMap scores{{"key_heigh_zirna", best(KEY_HEIGHT_SCORE_GAME_PUZZLE1_ZIRNA)},
                    {"key_heigh_pomzo", best(kPomzoBestScoreKey)},
                    {"key_heigh_Fusa", best(KEY_HIGH_SCORE_GAME_FUSA)}};
    // The side fills both places in the key: 3 gives key_dubbla_3x3. With the three entries above,
    // the message holds eight scores.
    for (const int side : {3, 4, 5, 6, 8}) {
        scores[fmt::format("key_dubbla_{0}x{0}", side)] = best(dubblaBestScoreKey(side));
    }
    bridge().send(message::kLeaderboard, scores);
}

}  // namespace tarvel
