/*
 * Draws the gun and turns it, leaving the aiming itself to gun_.
 */
#include "pomzo/play/ControlPlayer_Pomzo.h"

#include "pomzo/common/Widgets.h"

namespace tarvel::pomzo {

ControlPlayer_Pomzo* ControlPlayer_Pomzo::createEntity(Vec2 position) {
    auto* gun = make<ControlPlayer_Pomzo>();
    gun->initEntity(position);
    return gun;
}

void ControlPlayer_Pomzo::initEntity(Vec2 position) {
    // Aim is worked out from the same point at which the node stands.
    gun_ = Gun(position);
    setPosition(position);
    addPicture(this, {"gun_main.png", {0, 36}, 9, {0.9f, 0.9f}});
    addPicture(this, {"top_gun.png", {0, 36}, 4, {0.9f, 0.9f}});
}

bool ControlPlayer_Pomzo::rotatePlayerShoot(Vec2 point) {
    const bool turned = gun_.aimAt(point);
    // The angle is read back from gun_, not from the point, so picture and aim agree even when
    // aimAt returns false.
    setRotation(gun_.aim());
    return turned;
}

void ControlPlayer_Pomzo::straighten() {
    gun_.straighten();
    setRotation(gun_.aim());
}

}  // namespace tarvel::pomzo
