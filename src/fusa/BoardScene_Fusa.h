// The body that the play scene and the tutorial share: it lets the player turn, drag and drop the piece, and
// plays out the move that follows. What a drop means, and what comes after it, is up to each of the two.
#pragma once

#include <cstdint>
#include <optional>

#include "fusa/Screen_Fusa.h"
#include "fusa/view/BoardView.h"
#include "fusa/view/ItemShapeGame_Fusa.h"
#include "fusa/view/ScoreBoard.h"

namespace tarvel::fusa {

class BoardScene_Fusa : public Screen_Fusa {
public:
    static constexpr Vec2 kPieceHome{240, 185};

protected:
    struct Look {
        const char* background;
        /// The opacity of the black that lies over the background and the cells.
        std::uint8_t veil;
        ScoreBoard::Style score;
        BoardView::Style board;
        int pieceZ;
    };

    void initBoardScene(const Look& look);

    /// Offers the piece, and takes it out of the player's hand if it was there.
    void handleShowItemShape(const Piece& piece);
    void playSoundCombineBefore(float stepEnd);

    virtual const Board& board() const = 0;
    virtual bool canDrag() const { return true; }
    virtual void onPieceTapped() = 0;
    virtual void onPieceLifted() {}
    virtual void onPieceReturned() = 0;
    /// Settles a drop with brick 1 on a cell where the piece fits. Nothing sends the piece home.
    virtual std::optional<Move> onPieceDropped(Cell cell) = 0;
    /// The last step of the move has ended. The piece takes no touches until the next one is offered.
    virtual void onMoveEnded(const Move& move) = 0;

    void onEnter() override;

    BoardView boardView;
    ScoreBoard scoreBoard;
    ItemShapeGame_Fusa* itemShapeGame = nullptr;
    /// From a drop until the next piece is offered, and for good once there is none to play.
    bool isHandleCombine = false;

private:
    /// A touch that began on the piece.
    struct Grip {
        int finger;
        Vec2 posTouchBegan;
        Vec2 lastPosition;
        bool isMoveShape = false;
    };

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { handleTouchEnd(touch); }
    void onTouchCancelled(const Touch& touch) override { handleTouchEnd(touch); }
    void handleTouchEnd(const Touch& touch);

    bool isTouchShape(const Touch& touch) const { return grip_ && grip_->finger == touch.id; }
    void letGo();
    std::optional<Cell> landingCell() const;
    void handleShowHideTileBgOver();
    void dropPiece();

    void playMove(Move move);
    void playStep(const ChainStep& step);
    void endMove() { onMoveEnded(move_); }

    static constexpr Rect rectTouchShape = Rect::around(kPieceHome, {160, 160});

    Sprite* spriteRotation = nullptr;
    std::optional<Grip> grip_;
    Move move_;
};

}  // namespace tarvel::fusa
