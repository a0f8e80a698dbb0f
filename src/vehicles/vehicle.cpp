/*
 * Runs what vehicles have in common: seats and their claims, fire, running soldiers over, ways in,
 * and the tests bots make. OnCreate has to come first, since it finds the body and sound that
 * later calls use without a check. Each fixed step then handles ramming, the burn countdown and
 * the lapse of bots' claims. Seats report arrivals and departures, from which the owner team and
 * the player's claim are kept. Once `dead` is set, the countdown stops and bots are turned away.
 */
#include "vehicles/vehicle.h"

#include <algorithm>
#include <array>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/hitbox.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/geometry.h"
#include "foundation/on_foot.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_vehicle.h"
#include "ui/battle/ingame_ui.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle_spawner.h"

namespace anvil {
namespace {

constexpr float STILL_SPEED = 0.2f;
constexpr float MIN_BLOCK_SENSOR_LENGTH = 0.1f;
constexpr int MAX_RAM_HITS = 16;

}  // namespace

void Vehicle::OnCreate() {
    rigidbody = Object().Require<Rigidbody>();
    audio = Object().Require<AudioSource>();
    if (!BattleServer::IsNetwork()) ActorManager::RegisterVehicle(this);
    health = maxHealth;
    // BlockTest moves the sensor at each call, so it needs the authored position as a fixed
    // starting point.
    if (blockSensor) blockSensorOrigin = blockSensor->LocalPosition();
    cannotRamAction.Start();
    // An avoidanceSize of 3 by 4 gives a radius of 5.
    avoidanceCoarseRadius = avoidanceSize.Length();
    impactPitch = impactAudio->pitch;
    for (int i = 0; i < SeatCount(); ++i) seats[i]->seatid = i;
}

void Vehicle::OnFirstFrame() {
    if (BattleServer::IsNetwork()) sync = Object().Get<SyncableVehicle>();
}

void Vehicle::OnFixedStep() {
    // Each slow step restarts the half-second timer, so ramming begins only after the speed has
    // held at 3 or more for that long.
    if (Velocity().Length() < RAM_MIN_SPEED) cannotRamAction.Start();
    if (cannotRamAction.TrueDone()) Ram();
    if (burning && !dead) {
        burnTime -= Time::FIXED_STEP;
        // With burnTime at its default of 0, the first burning step already takes it below 0 and
        // kills the vehicle.
        if (burnTime < 0) Die();
    }
    if (drainClaimAction.TrueDone() && seatsClaimedByBots > 0) {
        DropSeatClaim();
        drainClaimAction.Start();
    }
}

void Vehicle::Ram() {
    // One buffer serves all vehicles, which spares an allocation each step; its contents hold only
    // until the next Ram. At most 16 hits are handled in a step.
    static std::array<RaycastHit, MAX_RAM_HITS> ramResults;
    const Vector3 step = Velocity() * Time::FIXED_STEP;
    // The box is swept over the distance covered in one step, so a fast vehicle leaves no gaps
    // between steps.
    const int count = Physics::BoxCastAll({Object().TransformPoint(ramOffset), step}, ramSize, Object().Rotation(),
                                          step.Length(), RAM_MASK, ramResults);
    for (const RaycastHit& hit : std::span(ramResults).first(count)) {
        // Require means that whatever lies on the RAM_MASK layer has to carry a Hitbox.
        const bool taken = hit.collider->Object().Require<Hitbox>().RigidbodyHit(rigidbody, hit.point, nullptr);
        if (taken && HasDriver() && !Driver()->aiControlled) IngameUi::Hit();
    }
}

Actor* Vehicle::Driver() const {
    return seats.empty() ? nullptr : seats.front()->occupant.Get();
}

int Vehicle::EmptySeats() const {
    return static_cast<int>(
        std::count_if(seats.begin(), seats.end(), [](Ref<Seat> seat) { return !seat->IsOccupied(); }));
}

Seat* Vehicle::GetEmptySeat() const {
    for (const Ref<Seat>& seat : seats)
        if (!seat->IsOccupied()) return seat;
    return nullptr;
}

void Vehicle::OccupantEntered(Seat* seat) {
    leftByPlayer = nullptr;
    if (seat == seats.front()) DriverEntered();
    // Bots stop here, so only a player sets the owner team and the claim.
    if (seat->occupant->aiControlled) return;
    claimedByPlayer = true;
    ownerTeam = seat->occupant->team;
    if (burning && fireAlarm) fireAlarm->Play();
}

void Vehicle::OccupantLeft(Seat* seat, Actor* leaver) {
    if (seat == seats.front()) DriverExited();
    // The leaver is passed in because the seat has already cleared its occupant, which also lets
    // IsEmpty below count that seat as free.
    if (leaver && !leaver->aiControlled) {
        claimedByPlayer = false;
        leftByPlayer = leaver;
        if (fireAlarm) fireAlarm->Stop();
    }
    if (IsEmpty()) ownerTeam = TEAM_NONE;
}

void Vehicle::DriverEntered() {
    // The flag is set even when there is no spawner, so one assigned after the first driver is not
    // told of a later one.
    if (!std::exchange(reportedFirstDriver, true) && spawner) spawner->FirstDriverEntered(this);
}

Vector3 Vehicle::NearestEntry(Vector3 point) const {
    // The vehicle's own position is the first candidate: it is the answer when no seat has a box
    // collider, or when no doorway is nearer.
    Vector3 nearest = Object().Position();
    for (const Ref<Seat>& seat : seats) {
        const SceneObject& place = seat->Object();
        const auto* doorway = place.Get<BoxCollider>();
        if (!doorway) continue;
        const Vector3 half = doorway->size / 2;
        // Clamping in the seat's space finds the box's nearest point even on a tilted vehicle.
        // With centre 0 and half size 0.5, an x of 2 becomes 0.5, while a point inside the box
        // stays as it is.
        const Vector3 local =
            Max(doorway->center - half, Min(doorway->center + half, place.InverseTransformPoint(point)));
        const Vector3 entry = place.TransformPoint(local);
        if (Distance(entry, point) < Distance(nearest, point)) nearest = entry;
    }
    return nearest;
}

std::optional<Vector3> Vehicle::WalkersGroundInReach() const {
    const std::optional<Vector3> middle = OnFoot::StandingMiddle(Object().Position());
    if (!middle || Distance(*middle, NearestEntry(*middle)) >= OnFoot::MAX_ENTER_SEAT_DISTANCE) return std::nullopt;
    return *middle - Vector3::UP * OnFoot::MIDDLE_HEIGHT;
}

bool Vehicle::DoorwayWithinReachOnFoot() const {
    return WalkersGroundInReach().has_value();
}

void Vehicle::Retire() {
    dead = true;
    if (BattleServer::IsNetwork()) return;
    if (spawner) spawner->VehicleDied(this);
    ActorManager::DropVehicle(this);
}

void Vehicle::SetSpawner(VehicleSpawner* value) {
    spawner = value;
}

void Vehicle::GlideEnginePitch(float& pitch, float target, float maxStep) {
    audio->pitch = pitch = MoveTowards(pitch, target, maxStep);
    // Stopped time leaves a starting engine at 0, too.
    if (pitch == 0 && target == 0 && audio->IsPlaying()) audio->Stop();
}

Vector3 Vehicle::Velocity() const {
    return rigidbody->Velocity();
}

Vector3 Vehicle::LocalVelocity() const {
    return Object().InverseTransformDirection(Velocity());
}

bool Vehicle::IsStill() const {
    return Velocity().Length() < STILL_SPEED;
}

Vector2 Vehicle::Clamp2(Vector2 v) {
    return {Clamp(v.x, -1, 1), Clamp(v.y, -1, 1)};
}

Vector4 Vehicle::Clamp4(Vector4 v) {
    return {Clamp(v.x, -1, 1), Clamp(v.y, -1, 1), Clamp(v.z, -1, 1), Clamp(v.w, -1, 1)};
}

void Vehicle::ClaimSeat() {
    // A claim beyond the seat count adds nothing but still restarts the timer.
    seatsClaimedByBots = std::min(seatsClaimedByBots + 1, SeatCount());
    drainClaimAction.Start();
}

void Vehicle::DropSeatClaim() {
    // Claims are dropped both by callers and by the timer, so the count is kept from going below
    // 0.
    seatsClaimedByBots = std::max(seatsClaimedByBots - 1, 0);
}

bool Vehicle::AiShouldEnter() const {
    // A vehicle marked as taking fire puts bots off for 20 seconds.
    return !stuck && !IsFull() && !burning && !dead && HasUnclaimedSeats() && takingFireAction.TrueDone();
}

int Vehicle::BlockTest(std::span<Collider*> outColliders, float extrapolationTime, LayerMask mask) {
    Vector3 size = blockSensor->LocalScale();
    // At a forward speed of 10 and a time of 1.5 the box is 15 long, and shifting its centre by
    // 7.5 keeps its near face at the sensor's origin. Standing still or reversing gives the
    // minimum length.
    size.z = Max(MIN_BLOCK_SENSOR_LENGTH, LocalVelocity().z * extrapolationTime);
    const Vector3 center = Object().TransformPoint(blockSensorOrigin + Vector3::FORWARD * (size.z / 2));
    blockSensor->SetPosition(center);
    blockSensor->SetLocalScale(size);
    return Physics::OverlapBox(center, size / 2, blockSensor->Rotation(), mask, outColliders);
}

bool Vehicle::CoarseLineOverlap(Vector3 origin, Vector3 target, float lineRadius) const {
    // Only the segment's point nearest the vehicle matters: with a radius of 5 and a line radius
    // of 1, it overlaps when that point is less than 6 away.
    return IsCoarseOverlapping(SMath::LineSegmentVsPointClosest(origin, target, Object().Position()), lineRadius);
}

bool Vehicle::IsCoarseOverlapping(Vector3 point, float lineRadius) const {
    return Distance(Object().Position(), point) < avoidanceCoarseRadius + lineRadius;
}

}  // namespace anvil
