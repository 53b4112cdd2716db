/*
 * Deals pieces and plays them. deal fills all three slots; drop takes a piece out of its slot,
 * lays it on the board, clears the lines it completed and adds the gain to the score. canPlay and
 * hasMove ask the board whether a piece in the tray still fits.
 */
#include "zirna/rules/Game.h"

#include <limits>
#include <utility>

namespace tarvel::zirna {
namespace {

/// A drop that clears lines scores for them in place of its cells.
int gainFor(int lines, std::size_t cells) {
    // One line gives 30, two give 65 and three 100; without a line, a shape of four cells gives 4.
    return lines > 0 ? 35 * lines - 5 : static_cast<int>(cells);
}

Piece drawFittingPiece(const Board& board, Random& random) {
    std::vector<typeItemShapeGame> fitting;
    for (int number = 0; number < kShapeCount; ++number) {
        const auto type = static_cast<typeItemShapeGame>(number);
        if (board.isCanShowItemShapeGame(type)) fitting.push_back(type);
    }
    // With no fitting kind there is nothing to choose from, so the slot gets a piece of any kind.
    if (fitting.empty()) return drawPiece(random);
    const int choice = random.below(static_cast<int>(fitting.size()));
    return drawPiece(fitting[static_cast<std::size_t>(choice)], random);
}

}  // namespace

Piece drawPiece(typeItemShapeGame type, Random& random) {
    return {type, random.below(kColourCount)};
}

Piece drawPiece(Random& random) {
    return drawPiece(static_cast<typeItemShapeGame>(random.below(kShapeCount)), random);
}

Catalogue drawCatalogue(Random& random) {
    Catalogue catalogue;
    int number = 0;
    for (Piece& piece : catalogue) piece = drawPiece(static_cast<typeItemShapeGame>(number++), random);
    return catalogue;
}

void Game::deal(Random& random) {
    tray = {drawFittingPiece(board, random), drawPiece(random), drawPiece(random)};
}

Drop Game::drop(std::size_t slot, Cell pivot) {
    // The slot must hold a piece; it is empty from here on.
    const Piece piece = *std::exchange(tray[slot], std::nullopt);
    return handleEatScore(piece, board.place(piece, pivot));
}

// The gain added is cut to the room left below the largest int, so the sum cannot overflow; the
// returned Drop keeps the uncut gain.
Drop Game::handleEatScore(Piece piece, std::span<const Cell> taken) {
    LineClear clear = board.handleBrickAddNewEater(taken);
    const int gain = gainFor(clear.lines, taken.size());
    // A saved game may bring any score with it.
    score += std::min(gain, std::numeric_limits<int>::max() - score);
    return {piece, taken.front(), std::move(clear), gain};
}

bool Game::isTrayEmpty() const {
    return tray == Tray{};
}

bool Game::canPlay(std::size_t slot) const {
    return tray[slot] && board.isCanShowItemShapeGame(tray[slot]->type);
}

bool Game::hasMove() const {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (canPlay(slot)) return true;
    }
    return false;
}

}  // namespace tarvel::zirna
