// The fixture of the tests that play Tracel on its screens.
#pragma once

#include "Figures.h"
#include "support/AppTest.h"
#include "tracel/ManagerGame_Tracel.h"
#include "tracel/play/GameScene_Tracel.h"
#include "tracel/rules/StageFile.h"

namespace tarvel::tracel {

inline constexpr const char* kUndo = "button_back_game.png";
inline constexpr const char* kReplay = "button_replay_game.png";
inline constexpr const char* kHint = "button_tutorial_game.png";
inline constexpr const char* kPause = "button_pause_game.png";
inline constexpr const char* kContinue = "button_continue.png";
inline constexpr const char* kBack = "button_back_level_scene.png";

class TracelTest : public AppTest {
protected:
    /// Packs and stages count from 1, as on the screen.
    void putStage(int pack, int stage, const Figure& figure = triangle()) {
        replaceAsset(stageFilePath(pack, stage), writeStageFile(figure));
    }

    void play(const Figure& figure, int pack = 1, int stage = 1) {
        putStage(pack, stage, figure);
        app.open("tracel-stage", {pack, stage});
        app.frames(1);
        app.takeMessages();
    }

    GameScene_Tracel& game() const { return *nodeOf<GameScene_Tracel>(); }
    std::size_t moveCount() const { return game().stroke().moves().size(); }
    Vec2 at(int dot) const { return game().getPosWithIndexDot(dot); }

    /// Puts a finger on the first dot and slides it along the lines to the others. It stays down.
    void slide(const std::vector<int>& dots) {
        constexpr int kStepsPerLine = 24;
        Vec2 from = at(dots.front());
        app.down(from);
        for (std::size_t i = 1; i < dots.size(); ++i) {
            const Vec2 to = at(dots[i]);
            for (int step = 1; step <= kStepsPerLine; ++step) {
                app.move(mix(from, to, static_cast<float>(step) / kStepsPerLine));
            }
            from = to;
        }
    }

    void draw(const std::vector<int>& dots) {
        slide(dots);
        app.up(at(dots.back()));
    }

    void solve() { draw(game().figure().hintedPath()); }

    static std::vector<int> solvedCounts() { return ManagerGame_Tracel::loadStageCurrentPlayInLevelPack(); }

    /// Of Tracel's sounds, by file name alone, since the last call.
    Strings sounds() {
        Strings names = app.takeSounds();
        for (std::string& name : names) name.erase(0, name.rfind('/') + 1);
        return names;
    }
};

}  // namespace tarvel::tracel
