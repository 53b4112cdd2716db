/*
 * Shows the gain of a drop with one label and its shade, created once by `addTo` and reused by
 * each `show`. The shade is a child of the label, so it rises along with it and needs only a fade
 * of its own. Hiding also moves the label off the screen.
 */
#include "zirna/nodes/GainText.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "zirna/Style.h"
#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

constexpr float kRiseSeconds = 0.4f;
constexpr float kFadeSeconds = 0.65f;

/// From the pivot to where the text starts.
Vec2 startOffset(typeItemShapeGame type) {
    switch (type) {
        using enum typeItemShapeGame;
        case Single:
        case Row3:
        case Row4:
        case Row5: return {0, -16};
        case SmallCornerTopLeft:
        case SmallCornerTopRight: return {0, -20.5f};
        case Square2: return {20.5f, 0};
        default: return {};
    }
}

}  // namespace

void GainText::addTo(Node& layer) {
    label_ = layer.addChild(Label::create("0", kFont, 26), z::kGain);
    label_->setTextBox({300, 300});
    shade_ = label_->addChildAt(Sprite::fromFrame("shade_text.png"), label_->drawnArea().centre(), -1);
    callBackShowAddScore();
}

void GainText::show(const Drop& drop) {
    for (Node* node : std::array<Node*, 2>{label_, shade_}) {
        // Also discards the pending callback of the last drop, which would otherwise hide the new
        // text in mid-rise.
        node->stopAllActions();
        node->setOpacity(255);
    }
    label_->setText(fmt::format("+{}", drop.gain));
    label_->setPosition(ManagerGame_Zirna::getPosWithIndex(drop.pivot) + startOffset(drop.piece.type));
    label_->setVisible(true);
    // The callback holds `this`, so the object must neither move nor go away while the sequence
    // runs.
    label_->run(sequence(sineOut(moveBy(kRiseSeconds, {0, 71.5f})), fadeTo(kFadeSeconds, 0),
                         call([this] { callBackShowAddScore(); })));
    // Waits out the rise, so that label and shade fade together from 0.4 to 1.05 seconds.
    shade_->run(sequence(delay(kRiseSeconds), fadeTo(kFadeSeconds, 0)));
}

void GainText::callBackShowAddScore() {
    label_->setVisible(false);
    label_->setPosition(kOffScreen);
}

}  // namespace tarvel::zirna
