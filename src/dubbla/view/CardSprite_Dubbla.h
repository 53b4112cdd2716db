// A tile on the screen, with its slide, its pop after a merge and the pop with which it appears. An empty
// cell has one too, unseen. A new exponent or cell shows only when the tile is next put to rest.
#pragma once

#include "dubbla/rules/Board.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvel::dubbla {

class CardSprite_Dubbla : public Sprite {
public:
    static CardSprite_Dubbla* createCardSprite();

    int getIndexNumberCard() const { return indexNumberCard; }
    void setIndexNumerCard(int exponent) { indexNumberCard = exponent; }
    Cell getIndexCardInBoard() const { return indexCardInBoard; }
    void setIndexCardInBoard(Cell cell) { indexCardInBoard = cell; }

    /// Makes `target` its cell and records the slide there, with a pop at the end if it merges.
    void moveCardToPosIndex(Cell target, bool merge);
    /// Of the recorded slide, in seconds; 0 at rest.
    float getTimeMoveCard() const { return timeMoveCard; }
    /// Starts the recorded slide, if there is one.
    void handleActionMoveCard();

    /// Grows from a dot, as a new tile does.
    void showCardRandom();

    /// Rests on its cell with its picture and number. A pop plays to its end.
    void resetPosCard();
    /// The same, with every animation cut short.
    void resetCard();

private:
    void initCard();
    float baseScale() const;
    void stopAnimations();
    void showColorCard();
    void showLabelNumberCard();
    void handleStateCard() { setVisible(indexNumberCard != kNoTile); }
    void callBackFinishedMoveCardEate();

    int indexNumberCard = kNoTile;
    Cell indexCardInBoard;
    Label* labelNumberCard = nullptr;
    bool isMoveCard = false;
    float timeMoveCard = 0;
    Cell posIndexTarget;  // a tile that is merged away gets another cell, but still slides here
    bool isEaterPop = false;
};

}  // namespace tarvel::dubbla
