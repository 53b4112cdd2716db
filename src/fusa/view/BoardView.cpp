/*
 * Shows a board with nodes that are created once and then reused. addTo must come first: it builds
 * the squares, a brick item for each cell, the landing marks and the fireball. After that, show,
 * showPreviews and handleExplodeBomb only change, move or hide these nodes, placing them by
 * ManagerGame_Fusa's cell centres.
 */
#include "fusa/view/BoardView.h"

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "fusa/AssetNames.h"
#include "fusa/rules/ManagerGame_Fusa.h"

namespace tarvel::fusa {
namespace {

constexpr int kCellZ = -3;
constexpr int kExplosionZ = 10;

constexpr float kFuseSeconds = 0.2f;

Sprite* makeSquare(std::string_view frame, Color tint = kWhite) {
    Sprite* square = Sprite::fromFrame(frame);
    // Scaled by the frame's own width, so that pictures of different sizes all cover one brick's
    // width.
    square->setScale(square->scaleForWidth(ItemBrick_Fusa::kWidth));
    square->setColor(tint);
    return square;
}

void playSoundExplode() {
    audio().playEffect(kSoundExplode);
}

}  // namespace

void BoardView::addTo(Node& layer, const Style& style) {
    for (const Cell cell : kAllCells) {
        const Vec2 centre = ManagerGame_Fusa::getPosWithIndex(cell);
        layer.addChildAt(makeSquare(kSquareFrame, kCellTint), centre, kCellZ);
        layer.addChildAt(makeSquare("square_socket.png"), centre, kCellZ);
        boardItemBrick[cell.number()] = layer.addChild(ItemBrick_Fusa::createItem(cell, style.brickZ));
    }
    for (Preview& preview : previews_) {
        preview.spriteShadow = layer.addChild(makeSquare(kSquareFrame, style.previewTint), style.previewZ);
        preview.outline = layer.addChild(makeSquare("square_landing.png"), style.brickZ);
    }
    // Brings the new nodes to their resting state: every brick reset and every landing mark
    // hidden.
    show({});
    showPreviews({});
    initAnimation(layer);
}

void BoardView::initAnimation(Node& layer) {
    // The fireball swells from a spark and collapses the same way.
    const std::vector<std::string> swelling = numberedFrames("explode_", 0, 6);
    std::vector<std::string> frames = swelling;
    frames.insert(frames.end(), swelling.rbegin(), swelling.rend());
    // The fuse is taken off first, so the delay and all frames, forward and back, together last
    // kExplosionSeconds.
    animateExplode = animate(frames, (kExplosionSeconds - kFuseSeconds) / static_cast<float>(frames.size()));

    spriteExplode = layer.addChild(Sprite::fromFrame(swelling.back()), kExplosionZ);
    spriteExplode->setOpacity(195);
    spriteExplode->setVisible(false);
}

void BoardView::show(const Board& board) {
    for (const Cell cell : kAllCells) {
        if (const auto value = board.valueAt(cell)) {
            brickAt(cell).showNowItem(*value);
        } else {
            brickAt(cell).resetItemBrick();
        }
    }
}

void BoardView::showPreviews(const std::vector<Brick>& landing) {
    for (std::size_t i = 0; i < previews_.size(); ++i) {
        const bool shown = i < landing.size();
        for (Sprite* mark : {previews_[i].spriteShadow, previews_[i].outline}) {
            mark->setVisible(shown);
            // Only for marks in use, since a hidden one has no entry in `landing` to read. A
            // single brick uses one pair of marks and leaves the rest hidden.
            if (shown) mark->setPosition(ManagerGame_Fusa::getPosWithIndex(landing[i].cell));
        }
    }
}

void BoardView::handleExplodeBomb(const Explosion& explosion) {
    handleAnimateBomb(ManagerGame_Fusa::getPosWithIndex(explosion.posItemBomb));
    // The bomb's own cell is handled separately because arrItemExplode lists only its neighbours.
    brickAt(explosion.posItemBomb).handleExplodeItem();
    for (const Cell cell : explosion.arrItemExplode) brickAt(cell).handleExplodeItem();
}

void BoardView::handleAnimateBomb(Vec2 position) {
    playSoundExplode();
    // An earlier explosion may still be running. Its final hide would cut the new one short, and
    // both would be using the same animation.
    spriteExplode->stopAllActions();
    spriteExplode->setPosition(position);
    spriteExplode->setVisible(true);
    spriteExplode->run(sequence(delay(kFuseSeconds), animateExplode.get(), hide()));
}

}  // namespace tarvel::fusa
