/*
 * Builds the animator of a first-person weapon from its spec and its model. The spec's move and
 * feed pick the clips and the shape of the state graph, while the model and the configured times
 * fit those clips to the weapon. The layers react to triggers (unholster, fire, throw, reload,
 * reloadDone) and switches (no ammo, aim, tuck), whose names must match those that the weapon's
 * code sets. MuzzleRest::For places the resting muzzle, and the aimed stance reads the same values
 * to cancel them.
 */
#include "content/weapons/weapon_animator.h"

#include "content/weapons/weapon_clips.h"

namespace anvil {
namespace {

using when::Off;
using when::On;
using when::Triggered;

constexpr float QUICK_FADE = 0.06f;
constexpr float AIM_FADE = 0.16f;
constexpr float SPRINT_FADE = 0.22f;
constexpr float HIP_FIRE_CONVERGENCE = 25;  // metres at which a shot from the hip crosses the line of sight
constexpr float THROW_ELEVATION = 10;

bool IsThrown(HandMove move) {
    return move == HandMove::Throw || move == HandMove::Toss;
}

// The cooldown stretches only the bolt, pump and swing clips; the others have a length of their
// own.
AnimationClip UseClip(const WeaponSpec& spec, const WeaponModel& model) {
    const float cooldown = spec.configuration.cooldown;
    switch (spec.move) {
        case HandMove::BoltShot:
            return clips::BoltShot(model, cooldown);
        case HandMove::PumpShot:
            return clips::PumpShot(model, cooldown);
        case HandMove::Launch:
            return clips::Launch();
        case HandMove::Throw:
            return clips::Throw();
        case HandMove::Toss:
            return clips::Toss();
        case HandMove::Swing:
            return clips::Swing(SWING_TIME, cooldown);
        case HandMove::Nod:
            return clips::Nod();
        default:
            return clips::Shot(model);
    }
}

AnimationClip ReloadClip(const WeaponSpec& spec, const WeaponModel& model) {
    using Closing = clips::ReloadStyle::Closing;
    const float seconds = spec.configuration.reloadTime;
    // Matters to the magazine and clip feeds only: a rocket has nothing to close, and the shell
    // feed closes with the pump in EndShells.
    const Closing closing = spec.move == HandMove::BoltShot ? Closing::Bolt : Closing::Handle;
    switch (spec.feed) {
        case Feed::Magazine:
            return clips::Reload(model, {false, closing}, seconds);
        case Feed::Clip:
            return clips::Reload(model, {true, closing}, seconds);
        case Feed::Rocket:
            return clips::Reload(model, {true, Closing::None}, seconds);
        case Feed::Shells:
            return clips::BeginShells(model);
        default:
            return clips::ReloadOutOfSight(seconds);
    }
}

AnimatorLayer HandsLayer(const WeaponSpec& spec, const WeaponModel& model) {
    AnimatorLayer layer;
    // It starts in the draw, so that no frame shows the weapon ready before the trigger is taken.
    layer.State("Draw", clips::Draw(spec.configuration.unholsterTime)).State("Idle").State("Use", UseClip(spec, model));
    layer.FromAny("Draw", 0, {Triggered("unholster")});

    if (IsThrown(spec.move)) {
        // The reload starts at the release, but the arm finishes its throw before it fetches the next one.
        layer.State("Empty", clips::Lowered());
        layer.FromAny("Use", QUICK_FADE, {Triggered("throw")}).AtEnd("Use", "Empty", 0);
        layer.Transition("Draw", "Empty", 0, {On("no ammo")});
        // Empty waits for the reload trigger and also for ammunition to be there, so that the hand
        // never fetches a grenade or bag that the player does not have.
        layer.Transition("Empty", "Draw", 0, {Triggered("reload"), Off("no ammo")});
        return layer.AtEnd("Draw", "Idle", 0);
    }

    // Firing has no fade, because the shot clips put the gun in full recoil at time 0 and a blend
    // would soften the kick.
    layer.AtEnd("Draw", "Idle", 0).FromAny("Use", 0, {Triggered("fire")}).AtEnd("Use", "Idle", 0);
    layer.State("Reload", ReloadClip(spec, model)).FromAny("Reload", QUICK_FADE, {Triggered("reload")});
    if (spec.feed != Feed::Shells) return layer.AtEnd("Reload", "Idle", 0);

    layer.State("Shell", clips::LoadShell(model))
        .State("Loaded", clips::EndShells(model, spec.configuration.reloadTime));
    // BeginShells ends in the pose in which LoadShell starts, so the cut does not show. The loop
    // has no end of its own: reloadDone leads on to the pump, and the short fade covers a trigger
    // that comes in mid-round.
    layer.AtEnd("Reload", "Shell", 0).Transition("Shell", "Loaded", QUICK_FADE, {Triggered("reloadDone")});
    return layer.AtEnd("Loaded", "Idle", 0);
}

AnimatorLayer EmptyLayer(const WeaponSpec& spec, const WeaponModel& model) {
    AnimationClip empty;
    if (spec.feed == Feed::Rocket) empty.Scale(MAGAZINE_NODE, {{0, Vector3::ZERO}});
    if (spec.move == HandMove::Shot) empty.Move(ACTION_NODE, {{0, Vector3::BACK * model.actionTravel}});
    AnimatorLayer layer;
    layer.State("Loaded").State("Empty", empty);
    return layer.Transition("Loaded", "Empty", 0, {On("no ammo")}).Transition("Empty", "Loaded", 0, {Off("no ammo")});
}

AnimationClip Breathing() {
    return AnimationClip(4)
        .Loop()
        .Move(STANCE_NODE, {{0, {}}, {2, {0.001f, 0.003f, 0}}, {4, {}}})
        .Turn(STANCE_NODE, {{0, {}}, {1.6f, {-0.3f, 0.1f, 0.3f}}, {4, {}}});
}

AnimationClip Aimed(const WeaponSpec& spec, const WeaponModel& model) {
    AnimationClip clip;
    if (IsThrown(spec.move) || spec.move == HandMove::Swing) return clip.Move(STANCE_NODE, {{0, {0, 0.03f, 0.05f}}});

    // Added to the hip position this leaves -eye, which puts the model's eye point on the camera.
    // With hip (0.1, -0.1, 0.3) and eye (0, 0.05, -0.2), raised is (-0.1, 0.05, -0.1) and the
    // stance ends at (0, -0.05, 0.2).
    const Vector3 raised = -model.eye - model.hip;
    if (spec.scoped) {
        // Once the scope's view has taken over, the unseen weapon sinks away, or its flash would fill that view.
        clip.Move(STANCE_NODE, {{0.3f, raised}, {0.35f, raised + Vector3::DOWN * 0.3f}});
    } else {
        clip.Move(STANCE_NODE, {{0, raised}});
    }
    // Cancels the muzzle's sideways and vertical offset and its turn, so that aimed shots leave
    // along the line of sight. The forward offset stays: (0.07, -0.06, 0.2) becomes (0, 0, 0.2).
    const MuzzleRest muzzle = MuzzleRest::For(spec.move);
    return clip.Rotate(STANCE_NODE, {{0, Quaternion::Euler(model.hipAngles).Inverse()}})
        .Move(MUZZLE_NODE, {{0, {-muzzle.position.x, -muzzle.position.y, 0}}})
        .Rotate(MUZZLE_NODE, {{0, muzzle.rotation.Inverse()}});
}

// A long weapon is carried across the chest, a small one just lowered.
AnimationClip Sprinting(const WeaponModel& model) {
    const bool longWeapon = model.muzzle.z > 0.3f;
    const Vector3 offset = longWeapon ? Vector3(0, -0.01f, 0.02f) : Vector3(0.02f, -0.05f, -0.02f);
    const Vector3 angles = longWeapon ? Vector3(12, -42, 22) : Vector3(18, -8, 8);
    return AnimationClip().Move(STANCE_NODE, {{0, offset}}).Turn(STANCE_NODE, {{0, angles}});
}

AnimatorLayer StanceLayer(const WeaponSpec& spec, const WeaponModel& model) {
    AnimatorLayer layer;
    layer.State("Hip", Breathing()).State("Aim", Aimed(spec, model)).State("Sprint", Sprinting(model));
    // Aiming cuts in from any state, sprinting included, but sprinting starts only from the hip.
    // With both switches on, the weapon therefore stays aimed.
    layer.FromAny("Aim", AIM_FADE, {On("aim")}).Transition("Aim", "Hip", AIM_FADE, {Off("aim")});
    return layer.Transition("Hip", "Sprint", SPRINT_FADE, {On("tuck")})
        .Transition("Sprint", "Hip", SPRINT_FADE, {Off("tuck")});
}

}  // namespace

MuzzleRest MuzzleRest::For(HandMove move) {
    // What is thrown must begin outside the player's own body.
    if (IsThrown(move)) return {{0.12f, -0.02f, 0.65f}, Quaternion::Euler(-THROW_ELEVATION, 0, 0)};
    if (move == HandMove::Swing) return {};
    const Vector3 position(0.07f, -0.06f, 0.2f);
    // The target point is measured from the camera, so the direction is (-0.07, 0.06, 24.8). A
    // shot starts 7 cm off the line of sight, crosses it at 25 m and is about 7 cm off on the
    // other side at 50 m.
    return {position, Quaternion::Look(Vector3::FORWARD * HIP_FIRE_CONVERGENCE - position)};
}

AnimatorControllerPtr MakeWeaponAnimator(const WeaponSpec& spec, const WeaponModel& model) {
    return MakeAnimatorController({HandsLayer(spec, model), EmptyLayer(spec, model), StanceLayer(spec, model)});
}

}  // namespace anvil
