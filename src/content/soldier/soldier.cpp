/*
 * Assembles a soldier from bones, skin, face, colliders and joints. AddFigure is run twice, giving
 * an animated body and a ragdoll with matching nodes; the limb table then puts the same hitbox
 * shapes on both, and rigid bodies with joints on the ragdoll's bones alone. BuildSoldier ties the
 * two together through the Actor and the ActiveRaggy, in an order that matters, since later steps
 * fetch components that earlier ones added. BuildSoldierFigure stops after the first body, for a
 * soldier who is only looked at.
 */
#include "content/soldier/soldier.h"

#include "actors/active_raggy.h"
#include "actors/actor.h"
#include "actors/actor_ik.h"
#include "actors/face.h"
#include "actors/hitbox.h"
#include "content/soldier/buoyancy.h"
#include "content/soldier/clips.h"
#include "content/soldier/model.h"
#include "content/soldier/skeleton.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

using namespace soldier;

// Equals the sum of the ragdoll's masses: 17 + 20 + 5 for trunk and head, plus twice 2.5 + 2 + 6 +
// 3.5 for arms and legs, makes 42 + 28 = 70. Change a mass in LIMBS and the two part ways.
constexpr float BODY_MASS = 70;

/// A part of the body that can be hit, and that is one body of the ragdoll.
struct Limb {
    enum class Shape { Box, Sphere, Capsule };

    HumanBone bone;
    Shape shape;
    /// From the bone's joint. A round shape's width is its diameter.
    Vector3 center;
    // A box uses all three numbers, a capsule x as its diameter and y as its height, a sphere x
    // alone.
    Vector3 size;
    float damageMultiplier;
    float mass;
    /// How far its joint turns, for a limb on the right.
    Vector3 low, high;
};

// clang-format off
constexpr Limb LIMBS[] = {
    {HumanBone::Hips,          Limb::Shape::Box,     {0, -0.02f, 0},    {0.36f, 0.24f, 0.24f}, 1,    17,   {}, {}},
    {HumanBone::Spine,         Limb::Shape::Box,     {0, 0.22f, -0.01f},{0.4f, 0.44f, 0.32f},  1,    20,   {-35, -65, -35}, {55, 65, 35}},
    {HumanBone::Head,          Limb::Shape::Sphere,  {0, 0.15f, 0},     {0.29f, 0, 0},         3,    5,    {-50, -75, -40}, {50, 75, 40}},
    {HumanBone::RightUpperArm, Limb::Shape::Capsule, {0, -0.13f, 0},    {0.15f, 0.38f, 0},     0.8f, 2.5f, {-170, -80, -80}, {70, 80, 110}},
    {HumanBone::RightLowerArm, Limb::Shape::Capsule, {0, -0.17f, 0},    {0.12f, 0.4f, 0},      0.7f, 2,    {-150, 0, 0}, {0, 0, 0}},
    {HumanBone::RightUpperLeg, Limb::Shape::Capsule, {0, -0.21f, 0},    {0.2f, 0.52f, 0},      0.8f, 6,    {-125, -45, -30}, {40, 45, 55}},
    {HumanBone::RightLowerLeg, Limb::Shape::Capsule, {0, -0.24f, 0.01f},{0.17f, 0.54f, 0},     0.7f, 3.5f, {0, 0, 0}, {150, 0, 0}},
};
// clang-format on

/// The table's rows, with the arm's and the leg's once more for the left.
std::vector<Limb> AllLimbs() {
    // One shift serves arms and legs because each left chain sits equally far before its right one
    // in HumanBone, three places.
    constexpr int RIGHT_TO_LEFT = IndexOf(HumanBone::LeftUpperArm) - IndexOf(HumanBone::RightUpperArm);
    std::vector<Limb> limbs(std::begin(LIMBS), std::end(LIMBS));
    for (const Limb& right : LIMBS) {
        // Bones on the middle line have no twin.
        if (RestOf(right.bone).x == 0) continue;
        Limb& left = limbs.emplace_back(right);
        left.bone = static_cast<HumanBone>(IndexOf(right.bone) + RIGHT_TO_LEFT);
        // A mirror keeps turns about x and reverses those about y and z, so the limits swap and
        // change sign: the upper arm's z range of -80 to 110 becomes -110 to 80.
        left.low = {right.low.x, -right.high.y, -right.high.z};
        left.high = {right.high.x, -right.low.y, -right.low.z};
    }
    return limbs;
}

/// One of the soldier's two bodies. They have the same nodes, in the same order.
struct Figure {
    SceneObject* root;
    std::array<SceneObject*, HUMAN_BONE_COUNT> bones{};
    SkinnedMeshRenderer* skin = nullptr;
    SceneObject* eyes = nullptr;
    SceneObject* mouth = nullptr;
    SceneObject* weaponMount = nullptr;

    SceneObject& operator[](HumanBone bone) const { return *bones[IndexOf(bone)]; }
};

SceneObject& AddFacePart(SceneObject& head, std::string name, Vector3 position, const FacePart& part) {
    // The position is in the body's space but the node hangs on the head, so the head's joint is
    // taken off: the eyes end up 0.135 m above it and 0.112 m in front.
    SceneObject& node = head.AddChild(std::move(name), position - RestOf(HumanBone::Head));
    AddMesh(node, part.mesh, part.material).shadowCasting = ShadowCasting::Off;
    return node;
}

Figure AddFigure(SceneObject& parent, std::string name, bool eyesOpen) {
    Figure figure{&parent.AddChild(std::move(name))};
    for (int index = 0; index < HUMAN_BONE_COUNT; ++index) {
        const auto bone = static_cast<HumanBone>(index);
        // Works because a parent comes before its children in HumanBone, so its node already
        // exists.
        SceneObject& above = bone == HumanBone::Hips ? *figure.root : figure[ParentOf(bone)];
        figure.bones[index] = &above.AddChild(std::string(NameOf(bone)), OffsetOf(bone));
    }
    figure.eyes = &AddFacePart(figure[HumanBone::Head], "Eyes", EYES_POSITION, EyesPart(eyesOpen));
    figure.mouth = &AddFacePart(figure[HumanBone::Head], "Mouth", MOUTH_POSITION, MouthPart());
    // Undoes the grip turn that Pose::Hold puts into the right hand, so that the weapon gets
    // exactly the angles passed to Hold.
    figure.weaponMount =
        &figure[HumanBone::RightHand].AddChild("Weapon Mount", FIST, Quaternion::Euler(GRIP_ANGLES).Inverse());

    figure.skin = &figure.root->Add<SkinnedMeshRenderer>();
    figure.skin->mesh = BodyMesh();
    figure.skin->Bind({figure.bones.begin(), figure.bones.end()});
    for (SceneObject* part : {figure.eyes, figure.mouth}) part->Get<MeshRenderer>()->boundedBy = figure.skin;
    return figure;
}

void AddHitbox(SceneObject& bone, const Limb& limb, int layer, Actor& actor) {
    bone.SetLayer(layer);
    if (limb.shape == Limb::Shape::Box) bone.Add<BoxCollider>(limb.size, limb.center);
    if (limb.shape == Limb::Shape::Sphere) bone.Add<SphereCollider>(limb.size.x / 2, limb.center);
    if (limb.shape == Limb::Shape::Capsule) bone.Add<CapsuleCollider>(limb.size.x / 2, limb.size.y, limb.center);
    Hitbox& hitbox = bone.Add<Hitbox>();
    hitbox.parent = actor;
    hitbox.multiplier = limb.damageMultiplier;
}

Rigidbody& AddRagdollBody(SceneObject& bone, const Limb& limb) {
    Rigidbody& body = bone.Add<Rigidbody>(limb.mass);
    body.inertiaScale = 8;
    body.angularDrag = 1.5f;
    body.sleepSpeed = 0.6f;
    // The hips are the root of the joint tree and hang on nothing.
    if (limb.bone == HumanBone::Hips) return body;

    ConfigurableJoint& joint = bone.Add<ConfigurableJoint>();
    // The search starts at the parent to pass over the body just added here. The chest has none,
    // so head and upper arms connect to the spine's. Parents must therefore be built first, which
    // the order of LIMBS ensures.
    joint.connectedBody = bone.Parent()->GetInParents<Rigidbody>();
    joint.lowLimit = limb.low;
    joint.highLimit = limb.high;
    return body;
}

ActiveRaggy& AddRaggy(SceneObject& root, const Figure& animated, const Figure& ragdoll) {
    ActiveRaggy& raggy = root.Add<ActiveRaggy>();
    raggy.animatedObject = animated.root;
    raggy.ragdollObject = ragdoll.root;
    raggy.autoDisableColliders = true;
    raggy.configuration = {.alongAxis = ActiveRaggy::SignedAxis::Y, .rightAxis = ActiveRaggy::SignedAxis::X};
    raggy.SetupSerializedTransformLists();
    raggy.SetupSerializedRagdollLists();
    raggy.SetupSerializedColliderLists();

    // Until his first spawn, which shows the animated body, he is nowhere to be seen or hit.
    ragdoll.root->SetActive(false);
    for (const auto& renderer : raggy.animatedRenderers) renderer->SetEnabled(false);
    for (const auto& collider : raggy.animatedColliders) collider->SetEnabled(false);
    return raggy;
}

}  // namespace

SceneObject& BuildSoldierFigure(SceneObject& root) {
    return *AddFigure(root, "Body", true).weaponMount;
}

SoldierParts BuildSoldier(SceneObject& root) {
    Actor& actor = root.Add<Actor>();
    root.Add<Rigidbody>(BODY_MASS, true);
    root.Add<ColliderGroup>();

    const Figure animated = AddFigure(root, "Body", true);
    actor.animator = animated.root->Add<Animator>(Controller());
    actor.animator->chestDirection = {Actor::AIM_POINT_RIGHT, 0, Actor::AIM_POINT_AHEAD};
    animated.root->Add<ActorIk>();
    animated.eyes->Add<Eyes>();
    animated.mouth->Add<Mouth>();

    const Figure ragdoll = AddFigure(root, "Ragdoll", false);
    ragdoll.skin->boundsAnchor = ragdoll[HumanBone::Hips];
    ragdoll.skin->boundsCenter = {};
    LimbBuoyancy& buoyancy = ragdoll.root->Add<LimbBuoyancy>();
    buoyancy.actor = actor;
    buoyancy.splash = ragdoll[HumanBone::Hips].Add<AudioSource>();
    buoyancy.splash->clip = SoundClip(Sound::Splash);

    for (const Limb& limb : AllLimbs()) {
        AddHitbox(animated[limb.bone], limb, Hitbox::LAYER, actor);
        Rigidbody& body = AddRagdollBody(ragdoll[limb.bone], limb);
        // Eleven limbs come through here; the spine and four arm parts go to one list and four leg
        // parts to the other, while hips and head go to neither.
        if (limb.bone != HumanBone::Hips && limb.bone != HumanBone::Head)
            (limb.bone < HumanBone::LeftUpperLeg ? buoyancy.trunkAndArms : buoyancy.legs).emplace_back(body);
        AddHitbox(ragdoll[limb.bone], limb, Hitbox::RAGDOLL_LAYER, actor);
    }
    // The loop has to run first, as it adds the bodies fetched here.
    actor.hipRigidbody = ragdoll[HumanBone::Hips].Get<Rigidbody>();
    actor.headRigidbody = ragdoll[HumanBone::Head].Get<Rigidbody>();
    actor.ragdoll = AddRaggy(root, animated, ragdoll);
    return {actor, *animated.weaponMount, *animated.eyes};
}

}  // namespace anvil
