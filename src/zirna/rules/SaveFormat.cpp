/*
 * Turns a game into integer entries and rebuilds it: one key per cell, up to two per tray slot and
 * one for the score. decodeGame reads the tray first, then the score and last the board. It
 * returns nothing at the first value it cannot accept, so a caller gets a whole game or none.
 */
#include "zirna/rules/SaveFormat.h"

#include <fmt/core.h>

namespace tarvel::zirna {
namespace {

constexpr const char* kScoreKey = "KEY_SAVE_SCORE_GAME_NEW1_ZIRNA";

constexpr int kEmptyCell = -5;
constexpr int kEmptySlot = -1;
/// A brick is stored as this plus its colour.
constexpr int kBrickBase = 1;
/// A bomb is stored as this plus its countdown.
constexpr int kBombBase = 100;

std::string cellKey(Cell cell) {
    return fmt::format("key_item_zirna_new1_zirna{}", cell.number());
}

// Slots count from 0 in the tray but from 1 in the keys.
std::string shapeKey(std::size_t slot) {
    return fmt::format("KEY_ITEM_SHAPE_GAME_NEW1_ZIRNA{}", slot + 1);
}

std::string colourKey(std::size_t slot) {
    return fmt::format("KEY_TYPE_ITEM_SHAPE_NEW1_ZIRNA{}", slot + 1);
}

// Colour 0 becomes 1 and colour 5 becomes 6; a bomb with 9 left becomes 109.
int encodeTile(const Tile& tile) {
    if (const auto* brick = std::get_if<Brick>(&tile)) return kBrickBase + brick->colour;
    if (const auto* bomb = std::get_if<Bomb>(&tile)) return kBombBase + bomb->indexValueBomber;
    return kEmptyCell;
}

std::optional<Tile> decodeTile(int value, Mode mode) {
    // Covers the empty marker and the 0 of a missing key alike.
    if (value < kBrickBase) return Tile{};
    if (value < kBrickBase + kColourCount) return Brick{value - kBrickBase};
    const int countdown = value - kBombBase;
    // Bombs take 101 to 109, so 7 to 100 is refused in both modes, and a bomb is refused in
    // classic.
    if (mode == Mode::Survival && countdown >= 1 && countdown <= Bomb::kFullCountdown) return Bomb{countdown};
    return std::nullopt;
}

std::optional<Tray> decodeTray(const ValueMap& saved, Mode mode, Random& random) {
    Tray tray;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // A missing shape key gives 0, which is Single and not an empty slot.
        const int shape = valueAt(saved, shapeKey(slot)).asInt();
        const int colour = valueAt(saved, colourKey(slot)).asInt();
        if (shape < 0) {
            // Survival refills the gap after a drop that sets off no bomb, so a game that goes on
            // has no empty slot. In classic a gap is normal.
            if (mode == Mode::Survival) return std::nullopt;
            continue;
        }
        if (shape >= kShapeCount || colour >= kColourCount) return std::nullopt;
        Piece piece = drawPiece(static_cast<typeItemShapeGame>(shape), random);
        if (colour >= 0) piece.colour = colour;
        tray[slot] = piece;
    }
    return tray;
}

}  // namespace

ValueMap encodeGame(const Game& game) {
    ValueMap saved;
    for (const Cell cell : kAllCells) saved[cellKey(cell)] = encodeTile(game.board[cell]);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::optional<Piece>& piece = game.tray[slot];
        saved[shapeKey(slot)] = piece ? static_cast<int>(piece->type) : kEmptySlot;
        if (piece) saved[colourKey(slot)] = piece->colour;
    }
    saved[kScoreKey] = game.score;
    return saved;
}

std::optional<Game> decodeGame(const ValueMap& saved, Mode mode, Random& random) {
    const std::optional<Tray> tray = decodeTray(saved, mode, random);
    if (!tray) return std::nullopt;

    Game game{.tray = *tray, .score = valueAt(saved, kScoreKey).asInt()};
    if (game.isTrayEmpty() || game.score < 0) return std::nullopt;

    for (const Cell cell : kAllCells) {
        const std::optional<Tile> tile = decodeTile(valueAt(saved, cellKey(cell)).asInt(), mode);
        if (!tile) return std::nullopt;
        game.board[cell] = *tile;
    }
    return game;
}

}  // namespace tarvel::zirna
