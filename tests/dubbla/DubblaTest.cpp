/*
 * Drives the real play screen for the tests: it stores a saved game, opens the screen on it,
 * swipes by touch events and rebuilds the board from the nodes that are drawn. The expected layout
 * is worked out here from the board size, so reading the board also checks where the tiles stand,
 * how wide they are and which picture they use.
 */
#include "DubblaTest.h"

#include <algorithm>

#include "dubbla/BoardSize.h"
#include "dubbla/PopupLayer_Dubbla.h"
#include "dubbla/rules/SaveFormat.h"

namespace tarvel::dubbla {
namespace {

std::string fileOf(int side) {
    return std::to_string(side) + "_data_dubbla.plist";
}

}  // namespace

// The save and the flag that announces it must both be stored before the screen opens on them.
void DubblaTest::play(const GameState& state) {
    const int side = state.board.side();
    saves().write(fileOf(side), writeGame(state));
    settings().setInt(std::to_string(side) + "_IS_SAVE_GAME_NEW_DUBBLA", 1);
    app.open("dubbla", {side});
}

void DubblaTest::flick(Direction direction) {
    // Indexed by the value of the direction, so the order must match the enum: left, right, down,
    // up. The 40 units are well over the 28 that a swipe needs.
    constexpr Vec2 kWays[] = {{-40, 0}, {40, 0}, {0, -40}, {0, 40}};
    const Vec2 end = kBoardCentre + kWays[static_cast<int>(direction)];
    app.down(kBoardCentre);
    app.move(end);
    app.up(end);
}

void DubblaTest::swipe(Direction direction) {
    flick(direction);
    app.wait(kMoveSeconds);
}

Board DubblaTest::shownBoard(int side) const {
    // The board is 450 units wide from (15, 135), with a gap before each tile and one after the
    // last. With a gap of 10 and side 4, the pitch would be 440 / 4 = 110 and the first centre 15
    // + 60 = 75. The side must be one that findBoardSize knows.
    const float gap = findBoardSize(side)->spaceCardSprite;
    const float pitch = (450 - gap) / static_cast<float>(side);
    const Vec2 firstCentre = Vec2{15, 135} + Vec2{1, 1} * (gap + pitch) / 2;

    Board board(side);
    const auto tree = app.tree();
    for (const drive::NodeView& label : tree) {
        if (!label.isLabel || tree[label.parent].className != "CardSprite_Dubbla") continue;
        const drive::NodeView& tile = tree[label.parent];
        const Vec2 place = (tile.position - firstCentre) / pitch;
        const Cell cell{static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y))};
        // A tile caught in mid-slide lies between whole cells and fails here; one that is still
        // growing or shrinking fails the width check.
        EXPECT_THAT(place, IsAt(cell.column, cell.row));
        EXPECT_NEAR(tile.box.width(), pitch - gap, 0.01f);
        EXPECT_EQ(board[cell], kNoTile) << "two tiles on one cell";

        board[cell] = exponentOf(std::stoul(label.text));
        // Tiles above the win tile share one picture, whatever their number.
        EXPECT_EQ(tile.frame, "bg_card_" + (board[cell] > kWinTile ? "other" : label.text) + ".png");
    }
    return board;
}

// Relies on the number's label coming straight after its caption in the list of texts. An absent
// caption gives an empty string.
std::string DubblaTest::shownScore(std::string_view caption) const {
    const Strings all = texts();
    const auto found = std::ranges::find(all, caption);
    return found == all.end() ? "" : *std::next(found);
}

bool DubblaTest::showsPopup() const {
    return nodeOf<PopupLayer_Dubbla>() != nullptr;
}

std::optional<GameState> DubblaTest::savedGame(int side) {
    return readGame(saves().read(fileOf(side)), side);
}

int DubblaTest::storedBest(int side) {
    return settings().getInt("HIGH_SCORE_TYPE_" + std::to_string(side));
}

}  // namespace tarvel::dubbla
