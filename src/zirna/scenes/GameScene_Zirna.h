// The classic mode: three shapes at a time, and a game that is saved after every drop.
#pragma once

#include "zirna/scenes/PlayScene_Zirna.h"

namespace tarvel::zirna {

class GameScene_Zirna : public SinglePlayScene<GameScene_Zirna> {
public:
    GameScene_Zirna() : SinglePlayScene(Mode::Classic) {}

private:
    void onStarted() override { saveGame(); }
    void finishTurn() override;
    void onGameOver() override;
};

}  // namespace tarvel::zirna
