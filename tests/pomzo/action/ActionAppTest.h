// The fixture for tests that play action puzzles of their own by touches.
#pragma once

#include "../PomzoTest.h"
#include "Drawn.h"
#include "pomzo/action/play/ActionPuzzleScene_Pomzo.h"

namespace tarvel::pomzo {

class ActionAppTest : public PomzoTest {
protected:
    void install(int number, const ActionLevel& level) {
        replaceAsset(actionLevelPath(number), writeActionLevel(level));
    }

    /// Opens it as level 1 and waits for the gun.
    void play(const ActionLevel& level, std::uint32_t seed = 1) {
        install(1, level);
        sharedRandom() = Random(seed);
        app.open("pomzo-action", {1});
        waitForGun();
    }

    void waitForGun() {
        waitUntil([] { return !ManagerGame_Pomzo::isFinishedGame; });
    }

    /// Taps, and waits until the gun is free and the cluster at rest, or the level is over.
    void shoot(Vec2 tap) {
        app.tap(tap);
        waitUntil([this] {
            return ManagerGame_Pomzo::isFinishedGame || (!scene().isShotFlying() && !board().isGliding());
        });
    }

    void waitUntil(const std::function<bool()>& done) {
        constexpr int kPatience = 1200;
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, kPatience);
            app.frames(1);
        }
    }

    static ActionPuzzleScene_Pomzo& scene() { return *ActionPuzzleScene_Pomzo::getInstance(); }
    TargetBallActionPuzzle_Pomzo& board() const { return *nodeOf<TargetBallActionPuzzle_Pomzo>(); }
    static int storedStars(int number) {
        return ManagerGame_Pomzo::loadCountStarWithLevelActionPuzzle(number - 1);
    }
};

}  // namespace tarvel::pomzo
