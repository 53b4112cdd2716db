/*
 * Assembles a brick from a coloured picture, a hidden highlight and an optional rim, and plays its
 * destruction. The last step of that goes through the virtual `finishedHandleDestroy`, so a
 * derived class can be reused instead of removed.
 */
#include "zirna/nodes/ItemBrick_Zirna.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"

namespace tarvel::zirna {
namespace {

constexpr float kBrickWidth = 39.5f;
constexpr float kRippleStepSeconds = 0.02f;
constexpr Vec2 kMiddle{50, 50};

std::string brickFrame(int colour) {
    return fmt::format("Square{}.png", colour);
}

std::string outlineFrame(int colour) {
    return fmt::format("outline_{}.png", colour);
}

}  // namespace

ItemBrick_Zirna* ItemBrick_Zirna::createBrick(int colour) {
    auto* brick = make<ItemBrick_Zirna>();
    if (!brick->setFrame(brickFrame(colour))) return nullptr;
    brick->initEntity();
    return brick;
}

void ItemBrick_Zirna::initEntity() {
    setScale(scaleForWidth(kBrickWidth));
    highlight_ = addChildAt(Sprite::fromFrame("BoundItemClick.png"), kMiddle);
    handleNormal();
}

void ItemBrick_Zirna::replaceTypeItemBrick(int colour) {
    setFrame(brickFrame(colour));
    // The rim is null until `addOutline` has run.
    if (outline_) outline_->setFrame(outlineFrame(colour));
}

void ItemBrick_Zirna::addOutline(int colour) {
    outline_ = addChildAt(Sprite::fromFrame(outlineFrame(colour)), kMiddle);
}

// A ripple step of 5 waits 0.1 seconds, swells for 0.1 and shrinks for 0.25, so the brick is gone
// after 0.45.
void ItemBrick_Zirna::handleDestoyBrick(int rippleStep) {
    run(sequence(delay(static_cast<float>(rippleStep) * kRippleStepSeconds), scaleTo(0.1f, scale() + 0.13f),
                 scaleTo(0.25f, 0), call([this] { finishedHandleDestroy(); })));
}

}  // namespace tarvel::zirna
