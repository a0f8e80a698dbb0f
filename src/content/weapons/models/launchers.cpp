/*
 * Builds two shoulder launchers and the mesh of a rocket in flight. The rocket launcher's loaded
 * round and the flying rocket share one warhead shape, measured backwards from its tip, so a
 * change to it shows in both. The round goes into the model's `magazine`, apart from the tube; the
 * guided launcher puts nothing there. Both launchers are aimed from left of the tube, so the eye's
 * position and the sighting parts have to be changed together.
 */
#include "content/weapons/models/gunsmith.h"
#include "content/weapons/models/models.h"

namespace anvil {
namespace {

using namespace finish;

// Along z, with its tip at `tip`.
void Warhead(MeshBuilder& mesh, Vector3 tip) {
    // Points are (radius, distance behind the tip). The head ends at 0.29 and the stem begins at
    // 0.28, so they overlap; the stem's end at 0.46 sets the total length.
    mesh.Lathe(tip, Vector3::BACK, {{0.006f, 0}, {0.012f, 0.03f}, {0.046f, 0.15f}, {0.046f, 0.2f}, {0.02f, 0.29f}},
               palette::OLIVE, 10);
    mesh.Cylinder(tip + Vector3::BACK * 0.165f, tip + Vector3::BACK * 0.185f, 0.047f, palette::SIGNAL_YELLOW, 10);
    mesh.Cylinder(tip + Vector3::BACK * 0.28f, tip + Vector3::BACK * 0.46f, 0.018f, METAL, 8);
}

}  // namespace

MeshPtr FlyingRocketMesh() {
    // Built on the first call and kept; later calls return the same mesh.
    static const MeshPtr mesh = [] {
        MeshBuilder rocket;
        Warhead(rocket, {});
        // Two crossed plates make four fins. They reach from z -0.38 to -0.46, flush with the end
        // of the stem.
        rocket.Box({0, 0, -0.42f}, {0.14f, 0.004f, 0.08f}, BLUED);
        rocket.Box({0, 0, -0.42f}, {0.004f, 0.14f, 0.08f}, BLUED);
        return rocket.Build();
    }();
    return mesh;
}

WeaponModel RocketLauncher() {
    constexpr float AXIS = 0.085f;
    Gunsmith gun;
    WeaponModel& model = gun.model;
    model.eye = {-0.045f, 0.15f, -0.2f};
    model.hip = {0.18f, -0.2f, 0.36f};
    gun.Barrel({-0.42f, 0.36f}, AXIS, 0.027f, METAL);
    gun.Tube({-0.28f, 0.06f}, AXIS, 0.037f, palette::OLIVE_DARK);
    gun.Rings({-0.33f, 0.11f}, AXIS, 0.029f, 2, BLUED);
    for (const float z : {-0.28f, -0.1f, 0.05f}) gun.Tube({z, z + 0.016f}, AXIS, 0.039f, BLUED);
    gun.Tube({0.335f, 0.362f}, AXIS, 0.032f, BLUED);
    model.body.Cone({0, AXIS, -0.4f}, {0, AXIS, -0.54f}, 0.028f, 0.06f, BLUED, 10);
    gun.Block({-0.03f, 0.095f}, {0.036f, 0.062f}, 0.028f, BLUED);
    gun.PistolGrip(WALNUT);
    gun.Block({0.2f, 0.24f}, {-0.045f, 0.064f}, 0.03f, WALNUT);
    // Brackets for the sights, from x -0.055 to -0.005. They take in the sight line at -0.045, and
    // their tops at y 0.114 cover the sights' bases at 0.112.
    for (const float z : {0.02f, 0.31f}) model.body.Box({-0.03f, 0.108f, z}, {0.05f, 0.012f, 0.026f}, BLUED);
    gun.PeepSight(0.02f, 0.112f);
    gun.PostSight(0.31f, 0.112f);
    // With the tip at z 0.67 the head ends at 0.38, in front of the tube's mouth at 0.36, and the
    // stem reaches back inside to 0.21.
    Warhead(model.magazine, {0, AXIS, 0.67f});
    model.leftHand = HandPose{{0, 0.005f, 0.22f}, Quaternion::Euler(0, 25, 0)};
    model.magazineHand = Cradling({0, AXIS, 0.4f});
    // Moved forward by 0.16, the stem's end comes to z 0.37, just clear of the front band at
    // 0.362.
    model.magazineOut = {0, 0, 0.16f};
    return model;
}

WeaponModel GuidedLauncher() {
    constexpr float AXIS = 0.125f;
    Gunsmith gun;
    WeaponModel& model = gun.model;
    model.eye = {-0.13f, 0.1f, -0.1f};
    model.hip = {0.26f, -0.25f, 0.42f};
    gun.Barrel({-0.5f, 0.55f}, AXIS, 0.062f, palette::OLIVE);
    // These collars are 0.1 long and reach past the tube's ends, to z -0.56 and 0.57.
    for (const float z : {-0.56f, 0.47f})
        model.body.Lathe({0, AXIS, z}, Vector3::FORWARD, {{0.07f, 0}, {0.092f, 0.02f}, {0.092f, 0.08f}, {0.07f, 0.1f}},
                         POLYMER, 8);
    gun.Tube({0.36f, 0.385f}, AXIS, 0.063f, palette::SIGNAL_YELLOW);
    for (const float z : {-0.25f, 0.22f}) gun.Tube({z, z + 0.025f}, AXIS, 0.066f, palette::OLIVE_DARK);
    gun.Block({-0.04f, 0.1f}, {0.036f, 0.08f}, 0.04f, palette::OLIVE_DARK);
    gun.PistolGrip(POLYMER);

    // The sighting unit.
    model.body.BevelBox({-0.125f, 0.085f, 0.11f}, {0.15f, 0.115f, 0.17f}, 0.016f, TAN);
    // The eyepiece is centred on the eye's x and y, -0.13 and 0.1. No Gunsmith sight is used, so
    // nothing follows the eye if it is moved.
    model.body.Cone({-0.13f, 0.1f, 0.03f}, {-0.13f, 0.1f, -0.015f}, 0.022f, 0.03f, palette::RUBBER, 10);
    model.body.Cylinder({-0.13f, 0.1f, 0}, {-0.13f, 0.1f, -0.016f}, 0.021f, Glowing(Color::Hex(0x2f8f55), 0.7f), 10);
    model.body.Cylinder({-0.13f, 0.09f, 0.19f}, {-0.13f, 0.09f, 0.225f}, 0.042f, POLYMER, 10);
    model.body.Cylinder({-0.13f, 0.09f, 0.22f}, {-0.13f, 0.09f, 0.226f}, 0.034f, LENS, 10);
    model.body.Box({-0.172f, 0.055f, 0.024f}, {0.014f, 0.01f, 0.004f}, Glowing(palette::SIGNAL_RED));
    model.body.BevelBox({-0.16f, -0.015f, 0.12f}, {0.03f, 0.1f, 0.04f}, 0.006f, POLYMER);
    // Lies on the side grip drawn just above, at the same x and z.
    model.leftHand = HandPose{{-0.16f, -0.018f, 0.12f}, Quaternion::Euler(0, 15, 0)};
    return model;
}

}  // namespace anvil
