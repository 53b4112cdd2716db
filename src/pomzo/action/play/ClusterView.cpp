/*
 * Maps each cell of the grid to its sprite and turns the rules' reports into pictures and
 * movement. The grid shifts at once while the sprites follow: shownShift_ holds the shift they are
 * drawn with, and its difference from the grid's is the lag. A Glide moves shownShift_ towards the
 * grid's shift, and every sprite is placed again from its cell on the way.
 */
#include "pomzo/action/play/ClusterView.h"

#include "engine/actions/Actions.h"

namespace tarvel::pomzo {

namespace {

void dress(ItemActionPuzzle_Pomzo& sprite, Item item, bool delayed) {
    // The colour comes first because setTypeItemBall brings no picture for a plain ball; it still
    // resets scale and opacity.
    if (item.kind == ITEM_NORMAL) sprite.setImageSpriteRender(item.colour, delayed);
    sprite.setTypeItemBall(item.kind);
}

}  // namespace

class ClusterView::Glide : public IntervalAction<Glide> {
public:
    Glide(float seconds, float from, float to) : IntervalAction(seconds), from_(from), to_(to) {}

    void update(float progress) override {
        static_cast<ClusterView*>(target())->showShift(mix(from_, to_, progress));
    }

private:
    float from_;
    float to_;
};

ClusterView::ClusterView(const ActionGrid& grid) : grid_(grid) {
    for (const auto& [cell, item] : grid.balls())
        seat(addChild(ItemActionPuzzle_Pomzo::createEntity()), cell, item);
}

void ClusterView::seat(ItemActionPuzzle_Pomzo* sprite, Cell cell, Item item) {
    sprite->setPosition(placeOf(cell));
    sprite->setIsDie(false);
    sprite->setIndexBallInArr(cell);
    dress(*sprite, item, false);
    sprites_[cell] = sprite;
}

// The order matters: the placed ball needs its sprite before later steps can name its cell, and
// exits come last because they take cells out of the map.
void ClusterView::show(const ActionReport& report) {
    if (const auto& ball = report.placed)
        seat(PoolItemActionPuzzle_Pomzo::getInstance()->getObject(), ball->cell, Item::plain(ball->colour));
    if (report.eater) sprites_[*report.eater]->handleCollideBallEater();
    for (const auto& [cell, item, delayed] : report.changes) dress(*sprites_[cell], item, delayed);
    for (const auto& [cell, way, curve] : report.exits) {
        // Taken out of the map, the leaving sprite is no longer moved by showShift and can follow
        // its own path. The cell must be in the map.
        ItemActionPuzzle_Pomzo* sprite = sprites_.extract(cell).mapped();
        if (way == ActionReport::Exit::pop) {
            sprite->HandleBallDie(curve);
        } else {
            sprite->HandleBallDieFollow(curve);
        }
    }
}

float ClusterView::glide(float secondsPerRow, float wait) {
    // A lag of two rows at 0.17 s per row takes 0.34 s; the wait is not part of the result.
    const float seconds = std::abs(lag().y) / ActionGrid::kDistanceRow * secondsPerRow;
    stopAllActions();
    // Starts from the shift now shown, so a glide that cuts off another goes on without a jump.
    if (seconds > 0) run(sequence(delay(wait), make<Glide>(seconds, shownShift_, grid_.shift())));
    return seconds;
}

void ClusterView::settle() {
    stopAllActions();
    showShift(grid_.shift());
}

void ClusterView::showShift(float shift) {
    shownShift_ = shift;
    for (const auto& [cell, sprite] : sprites_) sprite->setPosition(placeOf(cell));
}

}  // namespace tarvel::pomzo
