// The first-play tutorial: four prescribed drops on a preset board, guided by a hand and by masks that leave
// only the target open. The last drop ends in an explosion, and then the game itself begins.
#pragma once

#include <cstddef>
#include <vector>

#include "fusa/BoardScene_Fusa.h"

namespace tarvel::fusa {

class GameTutorial_Fusa : public BoardScene_Fusa {
public:
    static Scene* createScene();

private:
    static GameTutorial_Fusa* createGameTutorial() { return make<GameTutorial_Fusa>(); }

    void initScene();
    void addGuides();
    void initItemTutorial(Brick brick);

    void initStepTutorial();
    void maskAllBut(const Rect& hole, float rightWidth);
    void handleHandTutorial();
    void askForTap();
    void finishedAnimateBomb();

    const Board& board() const override { return board_; }
    /// Not before the piece has been turned as the step wants it.
    bool canDrag() const override;
    void onPieceTapped() override;
    void onPieceLifted() override { spriteHand->setVisible(false); }
    void onPieceReturned() override { handleHandTutorial(); }
    std::optional<Move> onPieceDropped(Cell cell) override;
    void onMoveEnded(const Move& move) override;

    Board board_;
    std::size_t indexStepTutorial = 0;
    /// The four dark layers of the step, and the picture that rounds off their hole.
    std::vector<Node*> arrLayerMask;
    Sprite* spriteHand = nullptr;
    Label* labelTap = nullptr;
};

}  // namespace tarvel::fusa
