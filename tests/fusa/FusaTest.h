// The fixture of Fusa's screen tests: it reads the board off the screen and plays the piece by touches.
#pragma once

#include "Boards.h"
#include "fusa/BoardScene_Fusa.h"
#include "fusa/Progress.h"
#include "fusa/rules/ManagerGame_Fusa.h"
#include "support/AppTest.h"

namespace tarvel::fusa {

class FusaTest : public AppTest {
protected:
    static constexpr Vec2 kHome{240, 185};
    static constexpr char kSaveFlag[] = "IS_SAVE_GAME_FUSA";
    static constexpr char kBestScore[] = "KEY_HIGH_SCORE_GAME_FUSA";
    static constexpr char kTutorialFlag[] = "IS_PLAY_FIRT_GAME_FUSA";

    void resume(const GameState& state) {
        Progress::saveGame(state);
        app.open("fusa");
        app.wait(0.2f);
        app.takeSounds();
    }

    /// A game that is lost by dropping its piece on (0, 0), which combines nothing.
    static GameState aboutToLose(int score) {
        return {boardOf(kTwoHoles), Piece::single(0), score, 4, Piece::pair(0, 1)};
    }

    ItemShapeGame_Fusa& hand() const { return *nodeOf<ItemShapeGame_Fusa>(); }

    /// Picks the piece up and holds it with brick 1 over the cell.
    void holdOver(Cell cell) {
        Vec2 centre;
        const auto bricks = hand().piece().bricksAt(cell);
        for (const Brick brick : bricks) {
            centre += ManagerGame_Fusa::getPosWithIndex(brick.cell) / static_cast<float>(bricks.size());
        }
        finger_ = kHome + Vec2{0, 10};
        app.down(kHome);
        app.move(finger_);
        finger_ += centre - hand().position();
        app.move(finger_);
    }
    void letGo() { app.up(finger_); }
    void dropOn(Cell cell) {
        holdOver(cell);
        letGo();
    }

    void turnPiece() {
        app.tap(kHome);
        app.wait(0.15f);
    }

    /// The faces that lie on the centres of cells.
    Board shownBoard() const {
        Board board;
        for (const auto& node : app.tree()) {
            const Cell cell = ManagerGame_Fusa::getIndexWithPos(node.position);
            if (!cell.isOnBoard() ||
                distance(node.position, ManagerGame_Fusa::getPosWithIndex(cell)) > 0.1f) {
                continue;
            }
            if (node.frame == "m_bomb.png") board.put({cell, kBomb});
            if (node.frame.starts_with("number_")) board.put({cell, node.frame[7] - '1'});
        }
        return board;
    }

    /// The number to the left of the cup.
    std::string shownScore() const {
        for (const auto& node : app.tree()) {
            if (node.isLabel && node.position.y == 731 && node.position.x < 240) return node.text;
        }
        return {};
    }

private:
    Vec2 finger_;
};

}  // namespace tarvel::fusa
