#include "zirna/nodes/ItemBrick_Zirna.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"

namespace tarvel::zirna {
namespace {

constexpr float kBrickWidth = 39.5f;
constexpr float kRippleStepSeconds = 0.02f;

}  // namespace

ItemBrick_Zirna* ItemBrick_Zirna::createBrick(int colour) {
    auto* brick = make<ItemBrick_Zirna>();
    if (!brick->setFrame(fmt::format("Square{}.png", colour))) return nullptr;
    brick->initEntity();
    return brick;
}

void ItemBrick_Zirna::initEntity() {
    setScale(scaleForWidth(kBrickWidth));
    highlight_ = addChildAt(Sprite::fromFrame("BoundItemClick.png"), {50, 50});
    handleNormal();
}

void ItemBrick_Zirna::handleDestoyBrick(int rippleStep) {
    run(sequence(delay(static_cast<float>(rippleStep) * kRippleStepSeconds), scaleTo(0.1f, scale() + 0.13f),
                 scaleTo(0.25f, 0), call([this] { finishedHandleDestroy(); })));
}

}  // namespace tarvel::zirna
