/*
 * Builds a plate with two centred labels and rewrites the lower one on each show. The font size
 * follows the length of the text.
 */
#include "dubbla/view/ScoreBox.h"

#include <algorithm>
#include <array>

#include "dubbla/view/Widgets.h"

namespace tarvel::dubbla {
namespace {

/// For one to ten figures.
constexpr std::array<float, 10> kFontSizes{35, 35, 35, 35, 35, 35, 29, 27, 23, 22};

}  // namespace

ScoreBox::ScoreBox(std::string caption) {
    setFrame("bg_contain_score.png");
    setAnchor({1, 1});
    const float middle = contentSize().width / 2;
    addChildAt(makeLabel(std::move(caption), 25, {239, 242, 227}), {middle, 63}, kControlZ);
    number_ = addChildAt(makeLabel("0", kFontSizes.front(), kWhite), {middle, 26}, kControlZ);
}

void ScoreBox::show(int score) {
    number_->setText(std::to_string(score));
    // Seven figures take entry 6, which is 29. The minimum keeps a longer text within the table,
    // at the smallest size.
    number_->setFontSize(kFontSizes[std::min(number_->text().size(), kFontSizes.size()) - 1]);
}

}  // namespace tarvel::dubbla
