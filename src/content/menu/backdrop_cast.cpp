/*
 * Fills the menu's camp with two animated soldiers, a parked tank and a hovering helicopter. The
 * vehicles are bare copies of the real templates' meshes, made by AddModel and CopyLooks, while
 * the soldiers are built from a figure, a weapon mesh and two animation layers. Copied parts keep
 * their names, because the turret, cannon and rotor are looked up by name afterwards.
 */
#include "content/kit/mesh_builder.h"
#include "content/menu/screens.h"
#include "content/soldier/clips.h"
#include "content/soldier/pose.h"
#include "content/soldier/soldier.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/vehicles.h"
#include "content/weapons/models/models.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/render/renderer.h"
#include "foundation/color_scheme.h"
#include "ui/markers.h"

namespace anvil {
namespace {

using soldier::Part;
using soldier::Pose;
using soldier::Wave;

constexpr float BREATH_SECONDS = 4.2f;
constexpr float ROTOR_SPEED = 620;

// Made on the first call and then shared by the soldiers and the vehicles' coloured parts, so
// changing it changes them all.
const MaterialPtr& TeamMaterial() {
    static const MaterialPtr material = LitMaterial(ColorScheme::TeamColor(TEAM_BLUE));
    return material;
}

// Copies enabled mesh renderers and walks down the active children. A disabled renderer loses its
// mesh but its children are still visited, whereas an inactive child is dropped with all below it.
// The root's own placing is left to the caller.
void CopyLooks(const SceneObject& source, SceneObject& copy) {
    if (const auto* renderer = source.Get<MeshRenderer>(); renderer && renderer->IsEnabled())
        AddMesh(copy, renderer->mesh, source.name == "Colours" ? TeamMaterial() : renderer->sharedMaterial);
    for (const SceneObject* child : source.Children()) {
        // Asks for the child's own flag, since the whole source hangs under an inactive workshop.
        if (!child->IsActiveSelf()) continue;
        SceneObject& part = copy.AddChild(child->name, child->LocalPosition(), child->LocalRotation());
        part.SetLocalScale(child->LocalScale());
        CopyLooks(*child, part);
    }
}

/// A vehicle's meshes without the vehicle, which needs a battle round it.
SceneObject& AddModel(VehicleKind kind, Vector3 position, Vector3 angles) {
    // Under an inactive object, none of the real one's hooks run.
    SceneObject& workshop = SceneObject::Create("Workshop");
    // Must come before Instantiate, or the vehicle would wake up in an active scene. The copy is
    // made outside the workshop, so it stays active and outlives it.
    workshop.SetActive(false);
    SceneObject& model = SceneObject::Create(VehicleTemplate(kind).Name(), position, Quaternion::Euler(angles));
    CopyLooks(VehicleTemplate(kind).Instantiate(&workshop), model);
    Destroy(&workshop);
    return model;
}

AnimationClip AtEase() {
    // The cycle lasts two breaths, 8.4 s, in which the head sways once. Whole waves of both let
    // the clip loop without a jerk.
    return soldier::Cycle(Part::Upper, 2 * BREATH_SECONDS, [](float phase) {
        const float breath = Wave(2 * phase);
        return Pose()
            .Bend(HumanBone::Spine, {1 + 0.8f * breath, 6, 0})
            .Face(HumanBone::Head, {0, 6 + 12 * Wave(phase), 0})
            .Hold({0.14f, 1.17f + 0.006f * breath, 0.27f}, {22, -58, 0});
    });
}

void AddSoldier(Vector3 position, float yaw, WeaponModel weapon, AnimationClip legs, AnimationBlend trunk) {
    SceneObject& body = SceneObject::Create("Soldier", position, Quaternion::Euler(0, yaw, 0));
    body.Add<MenuActor>();
    // The magazine and the action are separate parts of the model; here they are merged into one
    // rigid mesh with the body.
    weapon.body.Add(*weapon.magazine.Build());
    weapon.body.Add(*weapon.action.Build());
    AddMesh(BuildSoldierFigure(body), weapon.body.Build());
    body.GetInChildren<SkinnedMeshRenderer>()->sharedMaterial = TeamMaterial();
    // Legs and trunk play on separate layers, so any stance can go with any upper pose.
    body.Add<Animator>(MakeAnimatorController(
        {AnimatorLayer().State("Legs", std::move(legs)), AnimatorLayer().State("Trunk", std::move(trunk))}));
}

void AddHelicopter(Vector3 position) {
    const Ref<SceneObject> helicopter = AddModel(VehicleKind::Helicopter, position, {8, 235, -6});
    auto& sound = helicopter->AddChild("Sound").Add<AudioSource>();
    sound.clip = SoundClip(Sound::HelicopterRotor);
    sound.volume = 0.5f;
    sound.loop = sound.playOnAwake = true;
    const Ref<SceneObject> rotor = helicopter->FindDescendant("Rotor");
    helicopter->Add<Binding>([helicopter, rotor, position] {
        const float time = Time::SinceSceneLoad();
        helicopter->SetPosition(position + Vector3(1.2f * std::sin(time * 0.3f), 0.5f * std::sin(time * 0.7f), 0));
        // The angle follows from the time and is not added up frame by frame, so the speed does
        // not depend on the frame rate: after 2 s it is 1240 degrees, which is 160.
        rotor->SetLocalEulerAngles({0, 0, ROTOR_SPEED * time});
    });
}

}  // namespace

void AddBackdropCast() {
    // Soldiers and tank stand at y 0, on the level part of the bluff; moved far from it, they
    // would float or sink.
    AddSoldier({1.55f, 0, -2.1f}, 205, WoodenAssaultRifle(), soldier::Stand(), {.points = {{{}, AtEase()}}});
    AddSoldier({0.95f, 0, 2.4f}, 245, LightMachineGun(), soldier::Kneel(), soldier::Aim(true));
    SceneObject& tank = AddModel(VehicleKind::Tank, {6.3f, 0, 7.5f}, {0, 222, 0});
    tank.FindDescendant("Tower")->Rotate({0, 24, 0});
    tank.FindDescendant("Cannon")->Rotate({-7, 0, 0});
    AddHelicopter({12.5f, 11, 44});
}

}  // namespace anvil
