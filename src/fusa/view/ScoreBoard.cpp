/*
 * Shows the running score, the best score and a label for the latest gain. A gain enters score_ at
 * once, while the score label catches up after a delay and the gain label rises and fades. addTo
 * creates the labels, so it has to come before the other calls.
 */
#include "fusa/view/ScoreBoard.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "fusa/AssetNames.h"
#include "fusa/rules/Game.h"
#include "shell/play/Scores.h"

namespace tarvel::fusa {
namespace {

constexpr float kNumbersY = 731;
/// Six digits fit at full size.
constexpr float kNumberRoom = 116;
constexpr Vec2 kGainStart{200, 641};
// Ends at y 710.1, still below the numbers at 731.
constexpr Vec2 kGainRise{0, 69.1f};
constexpr Color kCupGold{255, 205, 84};

Label* makeNumber(float size, Vec2 anchor) {
    Label* label = Label::create("0", kFont, size);
    label->setAnchor(anchor);
    return label;
}

}  // namespace

void ScoreBoard::addTo(Node& layer, const Style& style, int bestScore) {
    style_ = style;
    layer.addChildAt(Sprite::fromFrame("icon_cup.png"), {kScreenCentre.x, 765}, style.cupZ)->setScale(0.35f);
    labelScoreGame =
        layer.addChildAt(makeNumber(38, {1, 0}), {kScreenCentre.x - style.gap, kNumbersY}, style.numbersZ);

    // The anchors make the score grow to the left and the best score to the right, away from the
    // gap. No pointer to this label is kept, so it stays at the value given here.
    Label* labelHighScoreGame =
        layer.addChildAt(makeNumber(38, {0, 0}), {kScreenCentre.x + style.gap, kNumbersY}, style.numbersZ);
    labelHighScoreGame->setColor(kCupGold);
    showScore(*labelHighScoreGame, bestScore, kNumberRoom);

    labelAddScore = layer.addChild(makeNumber(25, {1, 0}), style.gainZ);
    callBackShowAddScore();
}

void ScoreBoard::setScore(int score) {
    score_ = score;
    callBackSetScoreGame();
}

// A second gain within the delay cancels the first update, but no points are lost: the callback
// reads score_ when it runs, and that holds both gains.
void ScoreBoard::setNumberAddScore(int points) {
    score_ = addPoints(score_, points);
    labelScoreGame->stopAllActions();
    labelScoreGame->run(sequence(delay(style_.countDelay), call([this] { callBackSetScoreGame(); })));

    // The last gain may have left the label moved and faded. moveBy is relative, so the start
    // position has to be set again each time.
    labelAddScore->stopAllActions();
    labelAddScore->setText(fmt::format("+{}", points));
    labelAddScore->setPosition(kGainStart);
    labelAddScore->setOpacity(255);
    labelAddScore->setVisible(true);
    labelAddScore->run(sequence(elasticOut(moveBy(style_.riseSeconds, kGainRise), 0.4f),
                                fadeTo(style_.fadeSeconds, 0), call([this] { callBackShowAddScore(); })));
}

void ScoreBoard::callBackSetScoreGame() {
    showScore(*labelScoreGame, score_, kNumberRoom);
}

void ScoreBoard::callBackShowAddScore() {
    labelAddScore->setVisible(false);
}

}  // namespace tarvel::fusa
