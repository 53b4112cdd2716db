/*
 * Puts the fixed parts of a screen into the layer it is given. The only node handed back is the
 * label of the current score, which the caller has to keep up to date.
 */
#include "zirna/scenes/Scenery.h"

#include "engine/scene/Sprite.h"
#include "shell/play/Scores.h"
#include "zirna/Style.h"
#include "zirna/nodes/ItemShapeGame_Zirna.h"
#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

/// A little over the pitch, so that no seam opens between neighbours.
constexpr float kTileWidth = 42.85f;

}  // namespace

void addBackground(Node& layer, int opacity) {
    auto* background = layer.addChild(Sprite::fromFile("Zirna/bg_home.jpg"), z::kBackground);
    background->setAnchor({0, 0});
    background->setOpacity(opacity);
}

Label* addScoreboard(Node& layer, int best) {
    layer.addChildAt(Sprite::fromFrame("icon_cup.png"), {240, 740})->setScale(0.5f);

    // The score ends at x 190 and the best starts at 290, 50 points to either side of the cup at
    // 240. Both grow outwards, so with a room of 182 they span 8 to 190 and 290 to 472.
    auto* score = layer.addChildAt(Label::create("0", kFont, 48, Align::Right), {190, 721}, z::kScores);
    score->setAnchor({1, 0.5f});

    auto* record = Label::create("0", kFont, 48, Align::Left);
    showScore(*record, best, kScoreRoom);
    record->setAnchor({0, 0.5f});
    record->setColor({255, 215, 0});
    layer.addChildAt(record, {290, 721}, z::kScores);
    return score;
}

void addEmptyBoard(Node& layer, Vec2 rimPosition, int rimZ) {
    layer.addChildAt(Sprite::fromFrame("bg_small.png"), rimPosition, rimZ)->setScale(0.94f);
    for (const Cell cell : kAllCells) {
        auto* tile = Sprite::fromFrame("tile_board.png");
        tile->setScale(tile->scaleForWidth(kTileWidth));
        layer.addChildAt(tile, ManagerGame_Zirna::getPosWithIndex(cell), z::kCells);
    }
}

void addTray(Node& layer) {
    for (const Vec2 centre : kSlotCentres) layer.addChildAt(Sprite::fromFrame("tray_pad.png"), centre);
}

}  // namespace tarvel::zirna
