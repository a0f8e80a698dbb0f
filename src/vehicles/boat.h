#pragma once

#include "vehicles/vehicle.h"

namespace anvil {

/// Floats on a few points of its hull, and can be driven while more than two of them are in the water.
class Boat : public Vehicle {
public:
    /// A boat from a mooring that replaces her, which lies empty this long where no bot can board her, or given up as
    /// stuck, is lost to the battle as one destroyed is: no bot would ever take her again, and her mooring makes a new
    /// one. Not while the view sees her, though, so that none vanishes before the player's eyes; nor while the player
    /// is near enough to come back for her, if he left her, or to wade out to one of her seats.
    static constexpr float ADRIFT_TIME = 30;
    /// Below this speed over the ground she is at rest: her crew gets out at a landing, and with nobody at the helm she
    /// drops anchor.
    static constexpr float REST_SPEED = 0.5f;
    /// Tilted further than this, in degrees, either way, she rests on a bank rather than floating level, and is no
    /// longer taken.
    static constexpr float MAX_TILT = 20;

    /// The lift with every point at least `floatDepth` under the surface.
    float floatAcceleration = 10;
    float floatDepth = 0.5f;
    /// Accelerations, at full throttle and at full rudder.
    float speed = 5;
    float turnSpeed = 5;
    /// How far below the origin the centre of mass lies.
    float stability = 1;
    std::vector<Ref<SceneObject>> floatingSamplers;

    bool inWater = false;
    float audioPitch = 1;
    /// With nobody at the helm and hardly moving, she lies at anchor here, and neither the slope of the bed nor the
    /// crew wading off pushes her into deep water.
    bool anchored = false;
    Vector3 anchor;
    /// How long she has lain empty and out of every wader's reach, or stuck.
    float adriftTime = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    bool Tipped() const;

protected:
    void DriverEntered() override;

private:
    void Float();
    void HoldAtAnchor();
    void CheckAdrift();
    /// Clears `leftByPlayer` once he has died.
    bool AwaitsThePlayer();
    /// Answers the pitch that the engine should have.
    float Drive(Vector2 input);
};

}  // namespace anvil
