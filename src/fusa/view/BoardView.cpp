#include "fusa/view/BoardView.h"

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "fusa/AssetNames.h"
#include "fusa/rules/ManagerGame_Fusa.h"

namespace tarvel::fusa {
namespace {

constexpr int kCellZ = -3;
constexpr int kExplosionZ = 10;

constexpr char kSparkFrame[] = "explode_0.png";
constexpr float kFuseSeconds = 0.2f;

Sprite* makeSquare(Color tint) {
    Sprite* square = Sprite::fromFrame(kSquareFrame);
    square->setScale(square->scaleForWidth(ItemBrick_Fusa::kWidth));
    square->setColor(tint);
    return square;
}

/// The fireball swells from a spark and collapses the same way.
Action* makeFireball() {
    const std::vector<std::string> swelling = numberedFrames("explode_", 0, 6);
    std::vector<std::string> frames = swelling;
    frames.insert(frames.end(), swelling.rbegin(), swelling.rend());
    return animate(frames, (BoardView::kExplosionSeconds - kFuseSeconds) / static_cast<float>(frames.size()));
}

}  // namespace

void BoardView::addTo(Node& layer, const Style& style) {
    for (const Cell cell : kAllCells) {
        layer.addChildAt(makeSquare(kCellTint), ManagerGame_Fusa::getPosWithIndex(cell), kCellZ);
        boardItemBrick[cell.number()] = layer.addChild(ItemBrick_Fusa::createItem(cell, style.brickZ));
    }
    for (Sprite*& shadow : spriteShadows)
        shadow = layer.addChild(makeSquare(style.previewTint), style.previewZ);
    showPreviews({});

    spriteExplode = layer.addChild(Sprite::fromFrame(kSparkFrame), kExplosionZ);
    spriteExplode->setOpacity(195);
    spriteExplode->setVisible(false);
    animateExplode = makeFireball();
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
    for (Sprite* shadow : spriteShadows) shadow->setVisible(false);
    for (std::size_t i = 0; i < landing.size(); ++i) {
        spriteShadows[i]->setPosition(ManagerGame_Fusa::getPosWithIndex(landing[i].cell));
        spriteShadows[i]->setVisible(true);
    }
}

void BoardView::handleExplodeBomb(const Explosion& explosion) {
    audio().playEffect(kSoundExplode);
    spriteExplode->stopAllActions();
    spriteExplode->setFrame(kSparkFrame);
    spriteExplode->setPosition(ManagerGame_Fusa::getPosWithIndex(explosion.posItemBomb));
    spriteExplode->setVisible(true);
    spriteExplode->run(sequence(delay(kFuseSeconds), animateExplode.get(), hide()));

    brickAt(explosion.posItemBomb).handleExplodeItem();
    for (const Cell cell : explosion.arrItemExplode) brickAt(cell).handleExplodeItem();
}

}  // namespace tarvel::fusa
