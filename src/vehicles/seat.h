#pragma once

#include "engine/scene/scene_object.h"

namespace anvil {

class Actor;
class MountedWeapon;
class Vehicle;

/// A place for one soldier, on a child object of its vehicle. The object stands on the cushion, under the hips, and has
/// a collider on `LAYER` for the player to point at. Soldiers come and go through `Actor::EnterSeat` and `LeaveSeat`.
class Seat : public Component {
public:
    static constexpr int LAYER = 11;

    enum class Type { Driver, Pilot, Gunner, Passenger };
    enum class SitAnimation { Chair, Quad };

    Ref<Vehicle> vehicle;
    Type type = Type::Passenger;
    SitAnimation animation = SitAnimation::Chair;
    /// Its index in the vehicle's seats.
    int seatid = 0;
    /// Shields the occupant from hits that don't pierce, and kills him when the vehicle dies.
    bool enclosed = false;
    /// Where the occupant's feet are put when he leaves, in the seat's space.
    Vector3 exitOffset;
    /// Optional.
    Ref<MountedWeapon> weapon;
    /// Optional; active while the local player sits here.
    Ref<SceneObject> hud;
    float maxOccupantBalance = 200;

    Ref<Actor> occupant;

    void OnFrame() override;

    bool IsOccupied() const { return occupant; }
    bool HasMountedWeapon() const { return weapon; }
    /// Whether the occupant may use the weapons that he carries.
    bool CanUseWeapon() const { return type == Type::Passenger; }

    void SetOccupant(Actor* actor);
    void OccupantLeft();
};

}  // namespace anvil
