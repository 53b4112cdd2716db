// The fixture of the tests that play recorded wins by touches on the real play scenes. The parameter is the
// first level of a shard.
#pragma once

#include "levels/pomzo/RecordedWin.h"
#include "pomzo/play/PlayScene.h"
#include "support/AppTest.h"

namespace tarvel::pomzo::levels {

class ReplayTest : public AppTest, public testing::WithParamInterface<int> {
public:
    static constexpr int kLevelsPerShard = 10;

protected:
    /// The wins of this shard from a file of this folder. Fails the test if a level has none.
    std::vector<RecordedWin> shardOf(std::string_view file) const;

    /// Opens the level on that screen of the driver, with the win's seed.
    void open(std::string_view screen, const RecordedWin& win);
    /// Touches the screen for one move and waits for the shot to end, but not for the board to come to rest.
    void make(Move move, Vec2 gun);

    PlayScene* scene() const { return scene_; }

private:
    PlayScene* scene_ = nullptr;
};

}  // namespace tarvel::pomzo::levels
