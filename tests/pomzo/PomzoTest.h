// The fixture of the tests that play Pomzo's classic and survival modes on their screens.
#pragma once

#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/grid/GameScene_Pomzo.h"
#include "pomzo/popup/PopupLayer_Pomzo.h"
#include "pomzo/rules/ClassicGame.h"
#include "support/AppTest.h"

namespace tarvel::pomzo {

class PomzoTest : public AppTest {
protected:
    using Manager = ManagerGame_Pomzo;

    static constexpr Vec2 kStraightUp{240, 500};
    static constexpr Vec2 kSwapButton{361, 92};
    static constexpr const char* kAd = "showAdFullScreen";

    GameScene_Pomzo* scene() const { return nodeOf<GameScene_Pomzo>(); }
    GridBoard* board() const { return nodeOf<GridBoard>(); }
    ShotBall* shot() const { return nodeOf<ShotBall>(); }
    std::vector<ccTypePopup> popups() const;

    /// Classic level 1 with this drawing for its layout and goals of 0. The first two shots are red.
    void openBoard(std::string_view drawing);

    /// Taps, and waits for the shot to end.
    void shoot(Vec2 tap);
    /// The live sprites are the grid's balls, each with its picture and in its place.
    void expectShown(const BallGrid& grid) const;

    /// Plays the classic level that has just been opened by touches, to its end, checking every shot against
    /// the rules played alone. `atStart` is the shared generator as it was before the scene was built.
    ClassicGame playToTheEnd(Random atStart, bool well);
};

}  // namespace tarvel::pomzo
