#include "fusa/view/ScoreBoard.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "fusa/AssetNames.h"
#include "fusa/rules/Game.h"

namespace tarvel::fusa {
namespace {

constexpr float kNumbersY = 731;
constexpr Vec2 kGainStart{200, 641};
constexpr Vec2 kGainRise{0, 69.1f};
constexpr Color kCupGold{255, 205, 84};

}  // namespace

ScoreBoard::ScoreBoard(const Style& style, int bestScore) : style_(style) {
    setLocalZ(style.z);
    addChildAt(Sprite::fromFrame("icon_cup.png"), {kScreenCentre.x, 765})->setScale(0.35f);
    labelScoreGame = addNumber(0, 38, {kScreenCentre.x - style.gap, kNumbersY}, {1, 0});
    addNumber(bestScore, 38, {kScreenCentre.x + style.gap, kNumbersY}, {0, 0})->setColor(kCupGold);
    labelAddScore = addNumber(0, 25, kGainStart, {1, 0});
    labelAddScore->setVisible(false);
}

void ScoreBoard::setScore(int score) {
    score_ = score;
    callBackSetScoreGame();
}

void ScoreBoard::setNumberAddScore(int points) {
    score_ = addPoints(score_, points);
    scheduleOnce(&ScoreBoard::callBackSetScoreGame, style_.countDelay);

    labelAddScore->stopAllActions();
    labelAddScore->setText(fmt::format("+{}", points));
    labelAddScore->setPosition(kGainStart);
    labelAddScore->setOpacity(255);
    labelAddScore->setVisible(true);
    labelAddScore->run(sequence(elasticOut(moveBy(style_.riseSeconds, kGainRise), 0.4f),
                                fadeTo(style_.fadeSeconds, 0), hide()));
}

Label* ScoreBoard::addNumber(int number, float size, Vec2 position, Vec2 anchor) {
    Label* label = addChildAt(Label::create(std::to_string(number), kFont, size), position);
    label->setAnchor(anchor);
    return label;
}

void ScoreBoard::callBackSetScoreGame() {
    labelScoreGame->setText(std::to_string(score_));
}

}  // namespace tarvel::fusa
