/*
 * Picks a target each frame while the user aims, times the lock on it and hands it to the missile
 * at launch. `Track` runs from `OnAfterFrame` and settles what is being tracked; `ShowLock` then
 * draws that state for a user who is not a bot. `Fire` either launches, when `HasLock` answers
 * yes, or marks a point for later frames to track. A marked point takes precedence over vehicles
 * for as long as it can be held.
 */
#include "weapons/javelin.h"

#include <algorithm>
#include <utility>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "foundation/global_cache.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "weapons/javelin_missile.h"

namespace anvil {
namespace {

// Not its origin, which is on the ground and so never quite in sight.
Vector3 AimPoint(const Vehicle& vehicle) {
    return vehicle.Object().TransformPoint(JavelinMissile::TARGET_OFFSET);
}

void PlaceMarker(RawImage& marker, Vector3 point) {
    const Camera* camera = GlobalCache::mainCameraCache();
    if (!camera) return;
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    marker.Object().Require<RectTransform>().SetScreenPosition({onScreen.x, onScreen.y});
}

}  // namespace

// With a cosine of 0.99 the half angle is about 8 degrees, so a point 100 m ahead may lie some 14
// m off the axis.
bool Javelin::IsInFov(Vector3 point) const {
    return Dot((point - Object().Position()).Normalized(), pointSampler->Forward()) > LOCK_ON_DOT;
}

std::vector<Vehicle*> Javelin::GetSortedTargets() const {
    const Vehicle* own = user->IsSeated() ? user->seat->vehicle.Get() : nullptr;
    std::vector<Vehicle*> targets;
    for (Vehicle* vehicle : ActorManager::instance->vehicles)
        if (vehicle && vehicle != own) targets.push_back(vehicle);
    // False sorts before true, so an enemy-driven vehicle at 300 m, (false, 300), comes before an
    // empty one at 20 m, (true, 20).
    std::ranges::stable_sort(targets, {}, [this](const Vehicle* vehicle) {
        const bool enemy = vehicle->HasDriver() && vehicle->Driver()->team != user->team;
        return std::pair(!enemy, Distance(vehicle->Object().Position(), Object().Position()));
    });
    return targets;
}

Vehicle* Javelin::FindTarget() const {
    for (Vehicle* vehicle : GetSortedTargets()) {
        const Vector3 position = AimPoint(*vehicle);
        const Vector3 way = position - Object().Position();
        if (IsInFov(position) && !Physics::Raycast({MuzzlePosition(), way}, way.Length(), TARGET_LOS_MASK))
            return vehicle;
    }
    return nullptr;
}

void Javelin::OnAfterFrame() {
    if (!user) return;
    if (aiming) {
        Track();
    } else {
        lockingOnManualTarget = false;
        target = nullptr;
        lockOnAction.Stop();
    }
    if (!user->aiControlled) ShowLock();
}

void Javelin::Track() {
    const bool wasOnPoint = lockingOnManualTarget;
    const bool seesPoint = hasManualTarget && IsInFov(manualTargetPoint);
    lockingOnManualTarget = seesPoint || (hasManualTarget && !lockOnStayAction.TrueDone());

    Vehicle* candidate = nullptr;
    bool changed = false;
    if (lockingOnManualTarget) {
        target = nullptr;
        changed = !wasOnPoint;
        // Started here because the stay timer restarts just below while the point is in view,
        // which keeps the later branch from being taken.
        if (changed) lockOnAction.Start();
    } else {
        candidate = FindTarget();
        changed = candidate != target;
    }

    if (seesPoint) lockOnStayAction.Start();
    // Another candidate, or none, replaces the old target only once the stay timer has run out, so
    // a locked vehicle that slips out of the cone for half a second keeps its lock.
    if (changed && lockOnStayAction.TrueDone()) {
        if (!lockingOnManualTarget) target = candidate;
        if (IsLocking()) {
            lockOnAction.Start();
        } else {
            lockOnAction.Stop();
        }
    } else if (!changed && !hasManualTarget && HasLock()) {
        lockOnStayAction.Start();
    }
}

void Javelin::ShowLock() {
    const bool locked = HasLock();
    lockImage->SetEnabled(IsLocking());
    // Without a marked point `IsLocking` can hold only through `target`, so there is a vehicle to
    // dereference.
    if (IsLocking()) PlaceMarker(*lockImage, hasManualTarget ? manualTargetPoint : AimPoint(*target));
    lockImage->texture = locked ? lockedTexture : lockingTexture;
    crosshair->SetEnabled(!locked && !hasManualTarget);
    targetImage->SetEnabled(aiming && hasManualTarget);
    if (aiming && hasManualTarget) PlaceMarker(*targetImage, manualTargetPoint);
}

void Javelin::Fire(Vector3 direction, bool useMuzzleDirection) {
    if (HasLock()) {
        ScopedWeapon::Fire(direction, useMuzzleDirection);
        Reload(false);
        return;
    }
    // A second press before the lock is complete leaves the mark where it is; aiming anew clears
    // it.
    if (hasManualTarget) return;
    if (const auto hit =
            Physics::Raycast({pointSampler->Position(), pointSampler->Forward()}, MAX_DISTANCE, TARGET_LOS_MASK)) {
        manualTargetPoint = hit->point;
        hasManualTarget = true;
    }
}

void Javelin::SetAiming(bool value) {
    ScopedWeapon::SetAiming(value);
    if (!value) return;
    hasManualTarget = false;
    lockingOnManualTarget = false;
}

void Javelin::Unholster() {
    ScopedWeapon::Unholster();
    // `SetAiming(false)` keeps the mark, so drawing the launcher has to clear it here.
    hasManualTarget = false;
    lockingOnManualTarget = false;
    if (IsEmpty()) ReloadDone();
}

// Relies on the lock that `Fire` has checked: without a marked point, `target` must be set.
Projectile* Javelin::SpawnProjectile(Vector3 direction) {
    auto& missile = ScopedWeapon::SpawnProjectile(direction)->Object().Require<JavelinMissile>();
    if (hasManualTarget) {
        missile.targetPoint = manualTargetPoint;
    } else {
        missile.target = target->Object();
        missile.targetPoint = AimPoint(*target);
        if (target->HasDriver() && target->directJavelinPath) missile.StartDiving();
    }
    return &missile;
}

}  // namespace anvil
