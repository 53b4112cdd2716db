/*
 * Draws a brick as a tinted square with a bevel and a face on a node of its own. One table turns a
 * value into both tint and face. Sliding and exploding both finish in resetItemBrick, which
 * restores the position, z, scale, rotation and opacity they change, so showNowItem can use the
 * same brick again.
 */
#include "fusa/view/ItemBrick_Fusa.h"

#include <array>

#include "engine/actions/Actions.h"
#include "fusa/AssetNames.h"
#include "fusa/rules/Chain.h"
#include "fusa/rules/ManagerGame_Fusa.h"

namespace tarvel::fusa {
namespace {

struct Face {
    const char* frame;
    Color tint;
    float scale = 1;
};

// Indexed by value: 0 gives number_1.png and 6 the bomb. The lookups do not check it, so a value
// must lie between 0 and kBomb.
constexpr std::array<Face, kBomb + 1> kFaces{{
    {"number_1.png", {110, 120, 185}},
    {"number_2.png", {78, 177, 221}},
    {"number_3.png", {86, 188, 115}},
    {"number_4.png", {252, 186, 48}},
    {"number_5.png", {231, 131, 58}},
    {"number_6.png", {249, 74, 51}},
    {"m_bomb.png", kWhite, 0.9f},
}};

constexpr int kSlidingZ = 3;

}  // namespace

// Creation leaves the position alone; only a reset moves the brick to its cell, so a piece can
// place its own bricks.
ItemBrick_Fusa* ItemBrick_Fusa::createItem(Cell cell, int restingZ) {
    auto* brick = make<ItemBrick_Fusa>();
    brick->indexInBoard = cell;
    brick->restingZ_ = restingZ;
    brick->initEntity();
    return brick;
}

void ItemBrick_Fusa::initEntity() {
    setFrame(kSquareFrame);
    setScale(scaleForWidth(kWidth));
    setLocalZ(restingZ_);
    bevel_ = addChildAt(Sprite::fromFrame("square_bevel.png"), contentSize().centre());
    nodePointBlack = addChildAt(Node::create(), contentSize().centre());
    face_ = nodePointBlack->addChild(make<Sprite>());
}

void ItemBrick_Fusa::replaceTypeItemBrick(int value) {
    setColorItemWithValue(value);
    setCountPointBlack(value);
}

void ItemBrick_Fusa::setColorItemWithValue(int value) {
    setColor(kFaces[value].tint);
}

void ItemBrick_Fusa::setCountPointBlack(int value) {
    face_->setFrame(kFaces[value].frame);
    face_->setScale(kFaces[value].scale);
}

void ItemBrick_Fusa::showNowItem(int value) {
    resetItemBrick();
    replaceTypeItemBrick(value);
    setVisible(true);
}

void ItemBrick_Fusa::resetItemBrick() {
    stopAllActions();
    setVisible(false);
    setPosition(ManagerGame_Fusa::getPosWithIndex(indexInBoard));
    setScale(scaleForWidth(kWidth));
    setRotation(0);
    setOpacity(255);
    setLocalZ(restingZ_);
}

void ItemBrick_Fusa::handleRotationPointBlack(float angle) {
    // The bevel has to stay within the square's outline, so it jumps by whole quarter turns.
    bevel_->setRotation(-angle);
    nodePointBlack->stopAllActions();
    nodePointBlack->run(rotateTo(kTurnSeconds, -angle));
}

void ItemBrick_Fusa::setRotationPointBlack(float angle) {
    bevel_->setRotation(-angle);
    nodePointBlack->stopAllActions();
    nodePointBlack->setRotation(-angle);
}

// Takes one beat for each cell after the wait. The raised z applies from the call on, and the
// final reset lowers it.
void ItemBrick_Fusa::moveCombine(float wait, const std::vector<Cell>& path) {
    std::vector<Action*> steps{delay(wait)};
    for (const Cell cell : path) steps.push_back(moveTo(kBeat, ManagerGame_Fusa::getPosWithIndex(cell)));
    steps.push_back(call([this] { resetItemBrick(); }));
    setLocalZ(kSlidingZ);
    run(sequence(steps));
}

// Two blinks of 0.1 s and a shrink of 0.4 s make 0.6 s. The spin waits 0.2 s and turns for 0.4 s,
// so it accompanies just the shrink.
void ItemBrick_Fusa::handleExplodeItem() {
    Action* blink = sequence(fadeTo(0.05f, 100), fadeTo(0.05f, 255));
    run(sequence(delay(0.2f), rotateBy(0.4f, 360)));
    run(sequence(blink, blink, scaleTo(0.4f, 0), call([this] { resetItemBrick(); })));
}

}  // namespace tarvel::fusa
