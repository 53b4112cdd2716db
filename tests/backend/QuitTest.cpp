// The desktop program ends when its window is closed: the backend's loop returns and the engine quits.

#include <gtest/gtest.h>

#include <utility>

#include "backend/sdl/SdlBackend.h"
#include "drive/BuildAssets.h"
#include "drive/TemporaryFolder.h"
#include "engine/app/Engine.h"
#include "engine/app/Services.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/Settings.h"
#include "shell/app/StartUp.h"

namespace tarvel {
namespace {

TEST(Quit, ClosingTheWindowKeepsWhatWasSetButNotYetFlushed) {
    // The override priority makes this win over a video driver set in the environment, so no
    // display is needed.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const drive::TemporaryFolder data;
    {
        SdlBackend backend;
        tarvel_start_up(nullptr);
        Engine engine(backend, {drive::buildAssetFolder(), data.path()});
        ASSERT_TRUE(engine.launch());
        bool closed = false;
        backend.run(engine, [&] {
            // The loop may call this again before it handles the close, so the setting and the
            // event are sent once.
            if (std::exchange(closed, true)) return;
            settings().setInt("IS_PLAY_FIRT_GAME_FUSA", 1);
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        });
    }
    // Engine and backend are destroyed by now, and a fresh `Settings` can find the value only on
    // the disk.
    SaveFolder folder(data.path());
    EXPECT_EQ(Settings(folder).getInt("IS_PLAY_FIRT_GAME_FUSA"), 1);
}

}  // namespace
}  // namespace tarvel
