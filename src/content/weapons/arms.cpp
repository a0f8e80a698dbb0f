/*
 * Gives a weapon its gloved first-person arms as one skinned mesh with a hand and a forearm bone
 * per side. The hands hang from the gun and follow its animation, while ArmReach turns the
 * forearms towards fixed elbows after each frame. AddArms ties it together: the bone numbers used
 * to build the mesh have to match the order in which AddLimb appends the bones.
 */
#include "content/weapons/arms.h"

#include "content/kit/palette.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

// Bones, in the order the renderer is given them.
constexpr int RIGHT_HAND = 0;
// The full order is right hand 0, right forearm 1, left hand 2, left forearm 3. Keeping the left
// side last lets a one-armed mesh use the first two alone.
constexpr int LEFT_HAND = 2;
constexpr int FOREARM_AFTER_HAND = 1;

constexpr Color SLEEVE = Color::Hex(0x8f9083);
constexpr Color GLOVE = Color::Hex(0x7a6a50);
constexpr Color GLOVE_PAD = Color::Hex(0x54493a);

// In the right hand's space; the left hand is its mirror image.
constexpr Vector3 WRIST{0.026f, -0.008f, -0.066f};
// Relative to the camera, and out of its sight.
constexpr Vector3 RIGHT_ELBOW{0.36f, -0.42f, 0.02f};
constexpr Vector3 LEFT_ELBOW{-0.2f, -0.48f, 0.14f};

/// Points each forearm from its wrist to its elbow, once the animation has placed the hands.
class ArmReach : public Component {
public:
    Ref<SceneObject> rightForearm;
    Ref<SceneObject> leftForearm;

    // Runs after the animation, or the forearms would trail the hands by a frame. The right
    // forearm has to be set; the left is empty for one-handed weapons.
    void OnAfterFrame() override {
        Reach(*rightForearm, RIGHT_ELBOW);
        if (leftForearm) Reach(*leftForearm, LEFT_ELBOW);
    }

private:
    void Reach(SceneObject& forearm, Vector3 elbow) const {
        // The elbow sinks with a lowered hand, or the sleeve would swing up through the camera.
        constexpr float LEAST_DROP = 0.15f;
        // A wrist at -0.2 leaves the right elbow at -0.42, since -0.35 is higher; a wrist at -0.4
        // pushes it down to -0.55. `elbow` is a copy, so the constant survives.
        elbow.y = Min(elbow.y, Object().InverseTransformPoint(forearm.Position()).y - LEAST_DROP);
        forearm.LookAt(Object().TransformPoint(elbow), Object().Up());
    }
};

// The glove covers the first joint.
void Digit(MeshBuilder& mesh, const std::vector<Vector3>& joints, float radius) {
    // Four joints make three pieces, each 9% of the radius thinner than the last. Neighbouring
    // joints must differ, as a zero length has no direction. Rounded ends reach past both joints,
    // which fills the bends.
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        const Color color = i == 0 ? GLOVE : palette::SKIN;
        const float thickness = radius * (1 - 0.09f * static_cast<float>(i));
        const Vector3 along = joints[i + 1] - joints[i];
        const float length = along.Length();
        mesh.Lathe(joints[i], along.Normalized(),
                   {{thickness * 0.55f, -thickness * 0.7f},
                    {thickness, 0},
                    {thickness * 0.93f, length},
                    {thickness * 0.5f, length + thickness * 0.7f}},
                   color, 6);
    }
}

void Hand(MeshBuilder& mesh, bool thumbAlongBar) {
    mesh.BevelBox({0.031f, -0.002f, -0.018f}, {0.026f, 0.082f, 0.082f}, 0.009f, GLOVE);
    mesh.BevelBox({0.024f, -0.004f, -0.048f}, {0.042f, 0.066f, 0.044f}, 0.013f, GLOVE);
    mesh.BevelBox({0.044f, -0.002f, 0.004f}, {0.008f, 0.07f, 0.024f}, 0.003f, GLOVE_PAD);
    for (int finger = 0; finger < 4; ++finger) {
        // Fingers 0.0205 apart with a radius of 0.0108 just touch. The last one is the little
        // finger, whose tip stops 0.007 short.
        const float y = 0.029f - 0.0205f * static_cast<float>(finger);
        const float reach = finger == 3 ? 0.007f : 0;
        Digit(mesh,
              {{0.032f, y, 0.016f},
               {0.014f, y, 0.037f},
               {-0.013f + reach, y, 0.036f},
               {-0.025f + reach, y, 0.018f + reach}},
              0.0108f);
    }
    if (thumbAlongBar) {
        Digit(
            mesh,
            {{0.024f, 0.012f, -0.046f}, {0.004f, 0.036f, -0.04f}, {-0.012f, 0.056f, -0.03f}, {-0.02f, 0.078f, -0.02f}},
            0.0135f);
    } else {
        Digit(mesh,
              {{0.014f, 0.018f, -0.05f},
               {-0.018f, 0.03f, -0.034f},
               {-0.027f, 0.034f, -0.008f},
               {-0.026f, 0.032f, 0.014f}},
              0.013f);
    }
}

// Along z from the wrist, and long enough to leave the picture in every pose.
void Forearm(MeshBuilder& mesh) {
    // Profiles are pairs of radius and distance from the wrist. Each piece begins before the
    // previous one ends, as with 0.02 against 0.022, so no gap shows between glove, skin, band and
    // sleeve.
    const auto piece = [&mesh](const MeshBuilder::Outline& profile, Paint paint) {
        mesh.Lathe({}, Vector3::FORWARD, profile, paint, 8);
    };
    piece({{0.016f, -0.022f}, {0.028f, -0.008f}, {0.029f, 0.022f}}, GLOVE_PAD);
    piece({{0.025f, 0.02f}, {0.03f, 0.06f}}, palette::SKIN);
    piece({{0.032f, 0.045f}, {0.038f, 0.05f}, {0.041f, 0.085f}}, TeamPaint(0.7f));
    piece({{0.038f, 0.083f},
           {0.047f, 0.1f},
           {0.045f, 0.14f},
           {0.054f, 0.19f},
           {0.052f, 0.25f},
           {0.062f, 0.34f},
           {0.066f, 0.8f}},
          Tinted(SLEEVE, 0.72f));
}

MeshPtr MakeArmsMesh(bool bothArms) {
    MeshBuilder mesh;
    mesh.OnBone(RIGHT_HAND, [&] { Hand(mesh, false); });
    mesh.OnBone(RIGHT_HAND + FOREARM_AFTER_HAND, [&] { Forearm(mesh); });
    if (bothArms) {
        // The mirrored hand serves as the left; the forearm is round and needs no mirroring.
        mesh.OnBone(LEFT_HAND, [&] { mesh.Scaled({-1, 1, 1}, [&] { Hand(mesh, true); }); });
        mesh.OnBone(LEFT_HAND + FOREARM_AFTER_HAND, [&] { Forearm(mesh); });
    }
    return mesh.Build();
}

// Answers the forearm.
SceneObject& AddLimb(SkinnedMeshRenderer& skin, SceneObject& gun, const char* name, HandPose pose, float side) {
    SceneObject& hand = gun.AddChild(name, pose.position, pose.rotation);
    // The hand's node is not mirrored, unlike its mesh, so the wrist's x takes the sign of `side`.
    // The rotation is a starting value that ArmReach replaces.
    SceneObject& forearm =
        hand.AddChild("Forearm", {WRIST.x * side, WRIST.y, WRIST.z}, Quaternion::Look(Vector3::BACK));
    // Hand first, then forearm, as FOREARM_AFTER_HAND expects.
    skin.bones.emplace_back(hand);
    skin.bones.emplace_back(forearm);
    return forearm;
}

}  // namespace

void AddArms(SceneObject& weapon, SceneObject& gun, HandPose rightHand, std::optional<HandPose> leftHand) {
    static const MeshPtr oneArm = MakeArmsMesh(false);
    static const MeshPtr twoArms = MakeArmsMesh(true);

    // Attached to the weapon and not the gun, so that the elbows, which are placed in this
    // object's space, do not swing with the gun's animation.
    SceneObject& arms = weapon.AddChild("Arms");
    auto& skin = arms.Add<SkinnedMeshRenderer>();
    skin.mesh = leftHand ? twoArms : oneArm;
    skin.boundsCenter = {};
    skin.viewModel = true;
    auto& reach = arms.Add<ArmReach>();
    // The right side has to be added before the left to take bones 0 and 1.
    reach.rightForearm = AddLimb(skin, gun, RIGHT_HAND_NODE, rightHand, 1);
    if (leftHand) reach.leftForearm = AddLimb(skin, gun, LEFT_HAND_NODE, *leftHand, -1);
}

}  // namespace anvil
