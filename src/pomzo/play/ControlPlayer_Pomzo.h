// The gun at the bottom of a play screen. It turns about its own origin, and what hangs on it turns with it.
#pragma once

#include "engine/scene/Node.h"
#include "pomzo/rules/Gun.h"

namespace tarvel::pomzo {

class ControlPlayer_Pomzo : public Node {
public:
    /// `position` is on the screen, as are all points here.
    static ControlPlayer_Pomzo* createEntity(Vec2 position);

    /// True when the gun turned to the point.
    bool rotatePlayerShoot(Vec2 point);
    /// Whether rotatePlayerShoot would be true, without turning.
    bool canAimAt(Vec2 point) const { return Gun(gun_).aimAt(point); }
    void straighten();

    float getAngleRotation() const { return gun_.aim(); }
    Vec2 getPosBallShooter() const { return gun_.muzzle(); }

private:
    void initEntity(Vec2 position);

    Gun gun_;
};

}  // namespace tarvel::pomzo
