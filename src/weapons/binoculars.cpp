/*
 * Measures the distance to whatever lies in the sights and sends a squad there. OnFrame and Fire
 * cast the same ray through Sight: one shows the distance as text, the other places a marker and
 * passes the point to OrderNearestSquad. BinocsAlert fades that marker and destroys it.
 */
#include "weapons/binoculars.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/hitbox.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/widgets/text.h"

namespace anvil {
namespace {

constexpr float MARKER_LIFT = 0.2f;

std::optional<RaycastHit> Sight(const Binoculars& binoculars) {
    const SceneObject& muzzle = *binoculars.configuration.muzzle;
    return Hitbox::CastPast(binoculars.user, {muzzle.Position(), muzzle.Forward()}, Binoculars::MAX_RANGE,
                            Physics::DEFAULT_RAYCAST_MASK);
}

}  // namespace

void Binoculars::OnFrame() {
    ScopedWeapon::OnFrame();
    if (!findRangeAction.TrueDone() || !scope || !scope->IsActive()) return;
    const auto hit = Sight(*this);
    // With nothing in range the display shows 999, the same as for a hit at full range.
    lastRangeReading = hit ? RoundToInt(hit->distance) : MAX_RANGE;
    rangeText->text = std::to_string(lastRangeReading);
    findRangeAction.Start();
}

void Binoculars::Fire(Vector3 /*direction*/, bool /*useMuzzleDirection*/) {
    if (CoolingDown()) return;
    const auto hit = Sight(*this);
    // Leaves before `lastFired` is set, so a shot at the open sky costs no cooldown.
    if (!hit) return;
    Animate("fire");
    effectTemplate.Instantiate(hit->point + hit->normal * MARKER_LIFT, Quaternion::IDENTITY);
    lastFired = Time::Now();
    OrderNearestSquad(hit->point);
}

void Binoculars::OrderNearestSquad(Vector3 point) const {
    const AiActorController* nearest = nullptr;
    float nearestDistance = INFINITE;
    for (const Actor* soldier : ActorManager::instance->actors) {
        if (!soldier || !soldier->aiControlled || soldier->team != user->team) continue;
        // Copies of remote players count as AI-controlled, but have no squads.
        const auto* bot = dynamic_cast<const AiActorController*>(soldier->controller.Get());
        if (!bot || !bot->InSquad() || bot->squad->HasVehicle()) continue;
        // The closest single member decides, not the squad's centre: one soldier at 20 m wins over
        // a whole squad at 30 m.
        const float distance = Distance(soldier->Position(), point);
        if (distance >= nearestDistance) continue;
        nearest = bot;
        nearestDistance = distance;
    }
    if (nearest) nearest->squad->MoveToAndDigIn(point);
}

void BinocsAlert::OnFirstFrame() {
    lifetime.Start();
    material = Object().GetInChildren<Renderer>()->sharedMaterial;
}

void BinocsAlert::OnFrame() {
    if (lifetime.TrueDone()) Destroy(&Object());
    // The factor falls from 2 through 1 at half the lifetime, which is the plain colour, to 0,
    // which is black.
    material->tintColor = Lerp(Color::BLACK, color, 2 - 2 * lifetime.Ratio());
}

}  // namespace anvil
