/*
 * Draws one tile and plays its animations. A slide is recorded by moveCardToPosIndex, started by
 * handleActionMoveCard and may end in a pop; resetPosCard then brings position, picture and number
 * into line with the stored cell and exponent. Pops change only the scale, which is why they can
 * outlast that reset.
 */
#include "dubbla/view/CardSprite_Dubbla.h"

#include <array>
#include <cstdlib>
#include <string>

#include "dubbla/ManagerGame_Dubbla.h"
#include "dubbla/view/Widgets.h"
#include "engine/actions/Actions.h"

namespace tarvel::dubbla {
namespace {

/// For one to ten figures.
constexpr std::array<float, 10> kFontSizes{59, 59, 59, 59, 46, 39, 32, 28, 25, 23};

constexpr int kLastPaleTile = 2;
constexpr Color kInkOnPaleTiles{109, 99, 87};

}  // namespace

CardSprite_Dubbla* CardSprite_Dubbla::createCardSprite() {
    auto* card = make<CardSprite_Dubbla>();
    card->initCard();
    return card;
}

void CardSprite_Dubbla::initCard() {
    showColorCard();
    setScale(baseScale());
    labelNumberCard = addChildAt(makeLabel("", kFontSizes.front(), kWhite), contentSize().centre());
    handleStateCard();
}

float CardSprite_Dubbla::baseScale() const {
    return scaleForWidth(ManagerGame_Dubbla::boardSize().sizeCardSprite());
}

void CardSprite_Dubbla::stopAnimations() {
    stopAllActions();
    // An animation cut short leaves the scale wherever it had got to.
    setScale(baseScale());
}

void CardSprite_Dubbla::showColorCard() {
    setFrame(ManagerGame_Dubbla::getColorWithIndex(indexNumberCard));
}

void CardSprite_Dubbla::showLabelNumberCard() {
    handleStateCard();
    const std::string number = std::to_string(ManagerGame_Dubbla::getNumberDisplayWithIndex(indexNumberCard));
    // The label starts out empty, so the first number always gets past this check and sets size
    // and colour.
    if (number == labelNumberCard->text()) return;
    labelNumberCard->setText(number);
    // Indexed by the count of figures: "2048" takes entry 3, which is 59, and a number of five
    // figures takes 46.
    labelNumberCard->setFontSize(kFontSizes[number.size() - 1]);
    labelNumberCard->setColor(indexNumberCard <= kLastPaleTile ? kInkOnPaleTiles : kWhite);
}

void CardSprite_Dubbla::moveCardToPosIndex(Cell target, bool merge) {
    const BoardSize& size = ManagerGame_Dubbla::boardSize();
    // Has to be worked out before the tile's cell is overwritten below. A slide runs along one
    // axis, so one of the two terms is 0.
    const int cells =
        std::abs(target.column - indexCardInBoard.column) + std::abs(target.row - indexCardInBoard.row);
    timeMoveCard = size.timeMoveCardOneCell + static_cast<float>(cells) * size.timeDistanceCard;
    indexCardInBoard = posIndexTarget = target;
    isMoveCard = true;
    isEaterPop = merge;
}

void CardSprite_Dubbla::handleActionMoveCard() {
    if (!isMoveCard) return;
    // A second call does nothing, but timeMoveCard stays, for BoardView::slide reads it after the
    // start.
    isMoveCard = false;
    stopAnimations();
    run(sequence(moveTo(timeMoveCard, ManagerGame_Dubbla::getPosWithIndex(posIndexTarget)),
                 call([this] { callBackFinishedMoveCardEate(); })));
}

void CardSprite_Dubbla::callBackFinishedMoveCardEate() {
    if (!isEaterPop) return;
    const float swollen = baseScale() + ManagerGame_Dubbla::boardSize().valueScaleCardWithBoard;
    // The easing spans both halves and maps 0.5 to 0.5, so the tile is largest after 0.1 of the
    // 0.2 seconds.
    run(sineInOut(sequence(scaleTo(0.1f, swollen), scaleTo(0.1f, baseScale()))));
}

// Touches neither picture nor number, so the tile must have been reset with its new exponent
// beforehand.
void CardSprite_Dubbla::showCardRandom() {
    stopAllActions();
    setScale(0.23f);
    setVisible(true);
    run(sineInOut(scaleTo(0.2f, baseScale())));
}

// Running actions go on, so a slide still under way would move the tile off its cell again;
// resetCard stops them first.
void CardSprite_Dubbla::resetPosCard() {
    setPosition(ManagerGame_Dubbla::getPosWithIndex(indexCardInBoard));
    showColorCard();
    showLabelNumberCard();
    isMoveCard = false;
    timeMoveCard = 0;
}

void CardSprite_Dubbla::resetCard() {
    stopAnimations();
    resetPosCard();
}

}  // namespace tarvel::dubbla
