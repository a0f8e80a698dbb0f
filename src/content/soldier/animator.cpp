/*
 * Assembles the soldier's animator out of five layers, each a small state machine whose
 * transitions read named flags, values and triggers. The layers never refer to one another; what
 * ties them is the names they share, so "moving" steers the base, aim and crouch layers at once.
 * "reset" sends the base, aim and ragdoll layers back to their first state, while the crouch and
 * death layers follow their flags alone. The crouch and ragdoll layers start at weight 0, so they
 * add nothing until that weight is raised.
 */
#include "content/soldier/clips.h"
#include "vehicles/seat.h"

namespace anvil::soldier {
namespace {

using namespace when;

constexpr float FADE = 0.2f;
constexpr float QUICK_FADE = 0.06f;

AnimatorLayer BaseLayer() {
    AnimatorLayer layer;
    layer.State("Stand", Stand()).State("Walk", Walk()).State("Chair", SitOnChair()).State("Quad", SitAstride());
    layer.FromAny("Stand", 0, {Triggered("reset")})
        .Transition("Stand", "Walk", FADE, {On("moving")})
        .Transition("Walk", "Stand", FADE, {Off("moving")});
    // Seats are entered and left without a fade, and both lead out through Stand, from where Walk
    // can follow.
    for (const auto& [state, type] :
         {std::pair("Chair", Seat::SitAnimation::Chair), {"Quad", Seat::SitAnimation::Quad}})
        layer.FromAny(state, 0, {On("seated"), Equals("seated type", static_cast<int>(type))})
            .Transition(state, "Stand", 0, {Off("seated")});
    return layer;
}

AnimatorLayer AimLayer() {
    AnimatorLayer layer;
    layer.State("Aim", Aim(false))
        .State("Hunch", Aim(true))
        .State("Short", AimShort())
        .State("Sprint", CarryAtSprint());
    // Aim is the hub: Short, Hunch and Sprint lead back to it and not to one another. Either flag
    // falling must end a sprint, hence two transitions rather than one with both conditions.
    layer.FromAny("Aim", 0, {Triggered("reset")})
        .Transition("Aim", "Short", QUICK_FADE, {On("short weapon")})
        .Transition("Short", "Aim", QUICK_FADE, {Off("short weapon")})
        .Transition("Aim", "Hunch", FADE, {On("crouched"), Off("seated")})
        .Transition("Hunch", "Aim", FADE, {Off("crouched")})
        .Transition("Hunch", "Aim", 0, {On("seated")})
        .Transition("Aim", "Sprint", FADE, {On("sprinting"), On("moving"), Off("seated")})
        .Transition("Sprint", "Aim", FADE, {Off("sprinting")})
        .Transition("Sprint", "Aim", FADE, {Off("moving")})
        .Transition("Sprint", "Aim", 0, {On("seated")});

    // The name serves as both state and trigger. At its end an interlude returns to Aim whatever
    // came before it, and the flags then lead on to Short, Hunch or Sprint.
    const auto interlude = [&](const std::string& trigger, auto motion) {
        layer.State(trigger, std::move(motion))
            .FromAny(trigger, QUICK_FADE, {Triggered(AnimatorName(trigger))})
            .AtEnd(trigger, "Aim", QUICK_FADE);
    };
    interlude("hurt", Flinch());
    interlude("hail", Hail());
    interlude("regroup", Regroup());
    interlude("move", MoveOut());
    interlude("halt", Halt());
    return layer;
}

// The layer is switched on at a stroke, so it waits in a state that moves nothing, and fades in from there.
AnimatorLayer CrouchLayer() {
    AnimatorLayer layer{.weight = 0};
    layer.State("Up").State("Kneel", Kneel()).State("Creep", CrouchWalk());
    // Just one of these three conditions holds for any pair of "crouched" and "moving", so their
    // order does not matter.
    return layer.FromAny("Up", 0, {Off("crouched")})
        .FromAny("Kneel", FADE, {On("crouched"), Off("moving")})
        .FromAny("Creep", FADE, {On("crouched"), On("moving")});
}

AnimatorLayer RagdollLayer() {
    AnimatorLayer layer{.weight = 0};
    layer.State("Up").State("Fall", Flail()).State("Tread", TreadWater()).State("Swim", Swim());
    layer.FromAny("Up", 0, {Triggered("reset")})
        .FromAny("Swim", FADE, {On("ragdolled"), On("swim"), On("swim forward")})
        .FromAny("Tread", FADE, {On("ragdolled"), On("swim"), Off("swim forward")});
    // Once he lies he stays so, or each jolt would start him flailing again.
    for (const char* from : {"Up", "Tread", "Swim", "GetUpFromBack", "GetUpFromFront"})
        layer.Transition(from, "Fall", FADE, {On("ragdolled"), Off("swim")});
    // The first pass already names LieOnBack, which the second pass adds.
    for (const bool onBack : {false, true}) {
        const std::string lie = onBack ? "LieOnBack" : "LieOnFront";
        const std::string getUp = onBack ? "GetUpFromBack" : "GetUpFromFront";
        // Getting up needs no fade, because GetUp begins with the very pose that Lie holds.
        layer.State(lie, Lie(onBack))
            .State(getUp, GetUp(onBack))
            .Transition("Fall", lie, 2 * FADE, {Off("falling"), Equals("onBack", onBack)})
            .Transition(onBack ? "LieOnFront" : "LieOnBack", lie, 2 * FADE, {Equals("onBack", onBack)})
            .Transition(lie, getUp, 0, {Off("ragdolled")});
    }
    return layer;
}

AnimatorLayer DeathLayer() {
    AnimatorLayer layer;
    return layer.State("Alive")
        .State("Dead", Slump())
        .Transition("Alive", "Dead", 0, {On("dead")})
        .Transition("Dead", "Alive", 0, {Off("dead")});
}

}  // namespace

const AnimatorControllerPtr& Controller() {
    static const AnimatorControllerPtr controller =
        MakeAnimatorController({BaseLayer(), AimLayer(), CrouchLayer(), RagdollLayer(), DeathLayer()});
    return controller;
}

}  // namespace anvil::soldier
