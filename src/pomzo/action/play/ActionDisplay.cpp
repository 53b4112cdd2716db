/*
 * Builds the pictures, texts and star bar of the display once, and afterwards changes just their
 * contents. The play scene passes in the bird counts and the score; the stars lit here are then
 * read back through starsShown as the result of the level. The stars and the bar therefore have to
 * be refreshed before that result is taken.
 */
#include "pomzo/action/play/ActionDisplay.h"

#include <fmt/core.h>

#include "pomzo/action/play/ItemActionPuzzle_Pomzo.h"
#include "pomzo/common/Widgets.h"

namespace tarvel::pomzo {

namespace {

constexpr int kTextDepth = 11;
constexpr int kBarDepth = 12;
constexpr float kTextY = 763.5f;
constexpr float kTextSize = 20;

constexpr PictureLayout kPictures[] = {
    {"top_bg.png", {0, 800}, 7, {1, 1.15f}, {0, 1}},
    {"Tab_Top_Game.png", {0, 808}, 8, {1, 1}, {0, 1}},
    {"chick_anim_15.png", kChickPlace, kTextDepth, {kChickScale, kChickScale}},
};
constexpr std::array<Vec2, 3> kStarPlaces{{{210, 781.5f}, {238.4f, 781.5f}, {266.1f, 781.6f}}};

}  // namespace

ActionDisplay::ActionDisplay(int number) {
    for (const PictureLayout& picture : kPictures) addPicture(this, picture);
    addText(this, "Level", kTextSize, {339, kTextY}, kTextDepth);
    addText(this, std::to_string(number), kTextSize, {395.7f, kTextY}, kTextDepth);
    // Blank until the first call of showBirds.
    birds_ = addText(this, "", kTextSize, {112, kTextY}, kTextDepth);
    addScoreLabels();
    initProgressTabStar();
}

/// They stay hidden: the star bar stands in their place.
void ActionDisplay::addScoreLabels() {
    addText(this, "Score", 18, {240, 783.5f}, kTextDepth, kDarkLettering)->setVisible(false);
    points_ = addText(this, "0", 18, {240, kTextY}, kTextDepth, kDarkLettering);
    points_->setVisible(false);
}

void ActionDisplay::initProgressTabStar() {
    // Filled from left to right, so that stars_[0] is the first star to light up.
    std::ranges::transform(kStarPlaces, stars_.begin(), [this](Vec2 place) {
        Node* star = addPicture(this, {"star_small_play.png", place, kBarDepth, {0.55f, 0.55f}});
        star->setVisible(false);
        return star;
    });
    bar_ = addChildAt(ProgressBar::create("progress_bar.png"), {183.5f, 760.2f});
    bar_->setAnchor({0, 0});
    bar_->setScale(0.51f, 0.5f);
    bar_->setGlobalZ(kBarDepth);
}

void ActionDisplay::showBirds(int rescued, int total) {
    birds_->setText(fmt::format("{}/{}", rescued, total));
}

void ActionDisplay::showScore(const ActionScore& score) {
    points_->setText(std::to_string(score.points()));
    // The score gives a fraction and the bar takes a percentage: 0.5 becomes 50.
    bar_->setPercentage(100 * score.progress());
    // Stars are lit here but not put out again, so a star once earned stays for the rest of the
    // level.
    for (int star = 0; star < score.stars(); ++star) stars_[star]->setVisible(true);
}

int ActionDisplay::starsShown() const {
    return static_cast<int>(std::ranges::count_if(stars_, &Node::isVisible));
}

}  // namespace tarvel::pomzo
