/*
 * Places, colours and turns one soldier's marker on the minimap. `SetActor` binds the soldier
 * once, and `OnAfterFrame` then decides at intervals whether he may be seen, updating the rest
 * only if so. Until an actor is set, the marker is switched off at each refresh.
 */
#include "ui/battle/actor_blip.h"

#include <typeinfo>

#include "actors/actor.h"
#include "ai/forced_ai_target.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "foundation/color_scheme.h"
#include "foundation/global_cache.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/minimap_ui.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

constexpr float PLAYER_REFRESH_PERIOD = 0.2f;
constexpr float OTHERS_REFRESH_PERIOD = 1;

/// How much white is mixed into the team's colour.
constexpr float PLAYER_PALENESS = 0.7f;
constexpr float OTHERS_PALENESS = 0.2f;

}  // namespace

void ActorBlip::OnCreate() {
    image = Object().Require<RawImage>();
    // Kept because `Refresh` swaps the texture for the vehicle's while the soldier is seated in
    // one, and needs this one to go back.
    infantryBlip = image->texture;
    image->Layout().SetAnchoredPosition({});
    // Beneath the spawn points' buttons.
    Object().SetSiblingIndex(0);
    // So that the blips do not all refresh in one frame.
    t = Random().Range(-1, 0);
}

void ActorBlip::SetActor(Actor& shown, bool withSightCone) {
    // Compares the exact type, so a class derived from `ForcedAiTarget` would still get a blip.
    if (typeid(shown) == typeid(ForcedAiTarget)) {
        SetEnabled(false);
        return;
    }
    actor = shown;
    useSightCone = withSightCone;
    if (!useSightCone) return;

    sightCone = sightConeTemplate.Instantiate(&Object()).Require<RawImage>();
    sightCone->Layout().SetAnchors({0.5f, 0.5f});
    sightCone->Layout().SetAnchoredPosition({});
}

void ActorBlip::OnAfterFrame() {
    t += Time::Delta();
    // The human player's blip refreshes five times a second, others once. As `t` starts between -1
    // and 0, another soldier's first refresh comes one to two seconds after creation.
    if (t < (actor && !actor->aiControlled ? PLAYER_REFRESH_PERIOD : OTHERS_REFRESH_PERIOD)) return;
    t = 0;

    const bool known =
        actor && !actor->dead && (actor->team == FpsActorController::playerTeam || actor->IsHighlighted());
    // `AnchorAt` also positions the blip, and its answer can still hide it. The short circuit
    // keeps a missing actor from being dereferenced, and `Refresh` relies on `shown` implying an
    // actor.
    const bool shown = known && MinimapUi::AnchorAt(image->Layout(), actor->Position());
    image->SetEnabled(shown);
    if (sightCone) sightCone->SetEnabled(shown);
    if (shown) Refresh();
}

void ActorBlip::Refresh() {
    // Read anew each time, because online the server names a soldier's team after he has got his blip.
    const float paleness = actor->aiControlled ? OTHERS_PALENESS : PLAYER_PALENESS;
    image->color = Lerp(ColorScheme::TeamColor(actor->team), Color::WHITE, paleness);

    const Vehicle* vehicle = actor->IsSeated() ? actor->seat->vehicle.Get() : nullptr;
    // A seated soldier's blip points where the vehicle points, not where he looks.
    const Quaternion heading =
        vehicle ? vehicle->Object().Rotation() : Quaternion::Look(actor->controller->FacingDirection());
    // Yaw becomes a turn about the picture's z axis with the opposite sign: a heading of 90
    // degrees gives -90.
    Object().SetLocalEulerAngles({0, 0, -heading.EulerAngles().y});
    Object().SetLocalScale(Vector3::ONE * (vehicle ? VEHICLE_BLIP_SIZE : 1));
    image->texture = vehicle ? vehicle->blip.texture : infantryBlip;
    // Must follow the blip's own turn above, which carries the cone along as its child.
    if (useSightCone) TurnSightCone();
}

void ActorBlip::TurnSightCone() {
    const Camera* camera = GlobalCache::mainCameraCache();
    if (!camera) return;
    const Vector3 offset = MainActorBlipOffset::ins ? MainActorBlipOffset::ins->offsetRotation : Vector3::ZERO;
    // Sets world angles rather than local ones, so the cone follows the camera whatever way the
    // blip itself is turned, for instance with a vehicle.
    sightCone->Object().SetEulerAngles(Vector3(0, 0, -camera->Object().EulerAngles().y) + offset);
}

}  // namespace anvil
