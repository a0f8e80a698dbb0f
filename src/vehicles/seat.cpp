/*
 * Seats a soldier and takes him out again, keeping the mounted weapon's user, the HUD and the
 * vehicle's records in step.
 */
#include "vehicles/seat.h"

#include "actors/actor.h"
#include "vehicles/mounted_weapon.h"
#include "vehicles/vehicle.h"

namespace anvil {

void Seat::OnFrame() {
    if (occupant) occupant->balance = Min(occupant->balance, maxOccupantBalance);
}

void Seat::SetOccupant(Actor* actor) {
    occupant = actor;
    if (weapon) weapon->user = actor;
    if (hud && !actor->aiControlled) hud->SetActive(true);
    vehicle->OccupantEntered(this);
}

void Seat::OccupantLeft() {
    // The seat is emptied first, because the vehicle counts its free seats when told of the
    // leaver.
    Actor* leaver = std::exchange(occupant, nullptr);
    if (weapon) {
        weapon->StopFire();
        weapon->user = nullptr;
    }
    if (hud) hud->SetActive(false);
    vehicle->OccupantLeft(this, leaver);
}

}  // namespace anvil
