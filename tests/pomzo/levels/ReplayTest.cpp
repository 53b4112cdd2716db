/*
 * Turns recorded wins into touches: a test picks its shard, opens a level with the win's seed,
 * then makes the moves in order. open() must come before make(), which relies on the scene found
 * there.
 */
#include "ReplayTest.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/storage/File.h"
#include "pomzo/common/ManagerGame_Pomzo.h"

namespace tarvel::pomzo::levels {

namespace {
constexpr Vec2 kSwapButton{361, 92};
}

std::vector<RecordedWin> ReplayTest::shardOf(std::string_view file) const {
    // An unreadable file counts as an empty one, so each level of the shard is then reported as
    // lacking a win.
    const std::string text = readFile(fmt::format("{}/{}", TARVEL_WINS_FOLDER, file)).value_or("");
    const std::vector<RecordedWin> all = readWins(text).value_or(std::vector<RecordedWin>());
    std::vector<RecordedWin> shard;
    for (int level = GetParam(); level < GetParam() + kLevelsPerShard; ++level) {
        const auto win = std::ranges::find(all, level, &RecordedWin::level);
        if (win == all.end()) {
            ADD_FAILURE() << file << " has no win for level " << level;
        } else {
            shard.push_back(*win);
        }
    }
    return shard;
}

void ReplayTest::open(std::string_view screen, const RecordedWin& win) {
    // Seeded before the screen opens, so that random draws made during its setup already follow
    // the recording.
    sharedRandom() = Random(win.seed);
    app.open(screen, {win.level});
    scene_ = nodeOf<PlayScene>();
}

void ReplayTest::make(Move move, Vec2 gun) {
    if (move.swaps) app.tap(kSwapButton);
    app.tap(tapFor(gun, move.aim));
    while (scene_->isShotFlying() && !ManagerGame_Pomzo::isFinishedGame) app.frames(1);
}

}  // namespace tarvel::pomzo::levels
