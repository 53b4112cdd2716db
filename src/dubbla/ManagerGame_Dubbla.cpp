/*
 * Derives positions, frame names and best-score keys from the chosen side, which is static and
 * shared by the screens.
 */
#include "dubbla/ManagerGame_Dubbla.h"

#include <fmt/format.h>

#include "dubbla/rules/Game.h"
#include "engine/app/Services.h"
#include "shell/hub/SharedKeys.h"
#include "shell/play/Scores.h"

namespace tarvel::dubbla {

void ManagerGame_Dubbla::initManagerGame() {
    isGameOver = false;
    isEnableTouch = true;
}

Vec2 ManagerGame_Dubbla::getPosWithIndex(Cell cell) {
    const float gap = boardSize().spaceCardSprite;
    const float tile = boardSize().sizeCardSprite();
    // On the 4x4 board the gap is 10 and a tile is (450 - 50) / 4 = 100, so the offsets are 60,
    // 170, 280 and 390. Row 0 is the lowest.
    const auto offset = [&](int index) { return gap + tile / 2 + static_cast<float>(index) * (gap + tile); };
    return {kBoardArea.left + offset(cell.column), kBoardArea.bottom + offset(cell.row)};
}

std::string ManagerGame_Dubbla::getColorWithIndex(int exponent) {
    if (exponent == kNoTile) return "bg_card.png";
    // Tiles beyond the winning one share a single frame.
    if (exponent > kWinTile) return "bg_card_other.png";
    return fmt::format("bg_card_{}.png", valueOf(exponent));
}

int ManagerGame_Dubbla::getHighScoreWithTypeBoard() {
    // The key contains the side, so each size has its own best.
    return settings().getInt(dubblaBestScoreKey(countRowColumn));
}

void ManagerGame_Dubbla::saveHighScoreWithTypeBoard(int score) {
    submitBestScore(dubblaBestScoreKey(countRowColumn), score);
}

}  // namespace tarvel::dubbla
