/*
 * Keeps the tiles on the screen in step with the rules' Board. arrCardSprite finds a tile by its
 * cell, while cards_ lists the same tiles in a fixed order for work on all of them. A slide
 * exchanges tiles between cells, hands out the new exponents and starts the animations; one of the
 * resets must follow to show the result.
 */
#include "dubbla/view/BoardView.h"

#include <algorithm>
#include <utility>

#include "dubbla/ManagerGame_Dubbla.h"

namespace tarvel::dubbla {
namespace {

enum Depth { kTrayZ = -3, kHollowZ = -2, kTileZ = 10 };

}  // namespace

void BoardView::addTo(Node& layer, const Board& board) {
    Sprite* tray = layer.addChildAt(Sprite::fromFile("Dubbla/bg_board.png"), kBoardArea.centre(), kTrayZ);
    tray->setScale(tray->scaleForWidth(kBoardArea.width()));
    for (const InfoCard_Dubbla& card : board.cards()) addCell(layer, card.infoIndexCardInBoard);
    // The tiles were added without a position or an exponent, and get both here.
    show(board);
}

void BoardView::addCell(Node& layer, Cell cell) {
    Sprite* hollow = layer.addChildAt(Sprite::fromFrame(ManagerGame_Dubbla::getColorWithIndex(kNoTile)),
                                      ManagerGame_Dubbla::getPosWithIndex(cell), kHollowZ);
    hollow->setScale(hollow->scaleForWidth(ManagerGame_Dubbla::boardSize().sizeCardSprite()));

    CardSprite_Dubbla* card = layer.addChild(CardSprite_Dubbla::createCardSprite(), kTileZ);
    card->setIndexCardInBoard(cell);
    arrCardSprite[cell] = card;
    cards_.push_back(card);
}

void BoardView::takeExponents(const Board& board) {
    for (CardSprite_Dubbla* card : cards_) card->setIndexNumerCard(board[card->getIndexCardInBoard()]);
}

void BoardView::show(const Board& board) {
    takeExponents(board);
    resetPosActionCard();
}

float BoardView::slide(const std::vector<Slide>& slides, const Board& result) {
    for (const auto& [from, to, merges] : slides) {
        // What stood on the target, empty or merged away, is given the cell that falls free.
        cardAt(to)->setIndexCardInBoard(from);
        cardAt(from)->moveCardToPosIndex(to, merges);
        // Swapping after each slide lets the next one find the right tile. With equal tiles A and
        // B in columns 0 and 1 and C in column 2, a move left runs 1 to 0, then 2 to 1, and leaves
        // B, C, A.
        std::swap(arrCardSprite[from], arrCardSprite[to]);
    }
    takeExponents(result);

    float longest = 0;
    for (CardSprite_Dubbla* card : cards_) {
        card->handleActionMoveCard();
        // Tiles at rest report 0, so only the slides of this move count, and the result is 0 when
        // there are none.
        longest = std::max(longest, card->getTimeMoveCard());
    }
    return longest;
}

void BoardView::resetTotalPosCard() {
    for (CardSprite_Dubbla* card : cards_) card->resetPosCard();
}

void BoardView::resetPosActionCard() {
    for (CardSprite_Dubbla* card : cards_) card->resetCard();
}

}  // namespace tarvel::dubbla
