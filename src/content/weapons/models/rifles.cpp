/*
 * Builds the models of the service rifles, the pump shotgun and the pistol from simple solids,
 * with every size written as a number in the weapon's own space. Each public function fills a
 * Gunsmith, whose model gathers the meshes together with the hand and animation points, and
 * returns that model by value. The two bolt-action rifles share one base, which is laid out from
 * the length of the gun, and then add their own extras. Parts that must move by themselves go into
 * the model's action or magazine instead of its body.
 */
#include "content/weapons/models/gunsmith.h"
#include "content/weapons/models/models.h"

namespace anvil {
namespace {

using namespace finish;

constexpr float BORE = 0.062f;  // height of the barrel over a one-piece stock

// A wooden handguard over the barrel, held by two bands.
void Handguard(Gunsmith& gun, Extent z, Paint wood) {
    gun.Tube(z, BORE, 0.0165f, wood);
    // The rear band sits 0.02 ahead of the middle and the front one is centred on the end, so it
    // reaches 0.009 past the wood. An extent of 0.29 to 0.565 puts them at 0.4475 and 0.565.
    for (const float band : {z.Middle() + 0.02f, z.to})
        gun.Block({band - 0.009f, band + 0.009f}, {0.022f, 0.081f}, 0.045f, BLUED);
}

// Parts toward the muzzle are placed back from `length`, while the bolt, the clip and the rear
// sight stay where they are. A length of 0.7 ends the handguard at 0.565 and puts the front sight
// at 0.68; 0.8 moves both forward by 0.1. The length has to stay above 0.425, where the handguard
// would shrink to nothing.
Gunsmith BoltRifle(float length, Paint wood) {
    Gunsmith gun;
    gun.model.eye = {0, 0.108f, -0.17f};
    gun.RifleStock(length - 0.13f, wood);
    // The two tubes leave a gap from 0.085 to 0.16. The block below overlaps each by 0.005 to join
    // them, and its top at 0.064 lies under the tubes' top at 0.0785, so the breech looks open
    // from above.
    gun.Tube({0.045f, 0.085f}, BORE, 0.0165f, METAL);
    gun.Tube({0.16f, 0.29f}, BORE, 0.0165f, METAL);
    gun.Block({0.08f, 0.165f}, {0.045f, 0.064f}, 0.032f, METAL);
    gun.TurnBolt(0.06f, BORE + 0.002f);
    gun.Clip(0.122f);
    gun.Pin(0.18f, 0.036f, 0.042f);
    Handguard(gun, {0.29f, length - 0.135f}, wood);
    gun.Barrel({0.28f, length}, BORE, 0.0085f);
    gun.NotchSight(0.225f, 0.077f);
    gun.PostSight(length - 0.02f, BORE + 0.005f);
    return gun;
}

}  // namespace

WeaponModel SelfLoadingRifle() {
    Gunsmith gun;
    gun.model.eye = {0, 0.11f, -0.16f};
    gun.RifleStock(0.52f, WALNUT);
    // The points are pairs of z and y. The dip to 0.07 between 0.09 and 0.16 is where the bright
    // bolt added to the action below shows; its top, at 0.079, stays under the rims at 0.082.
    gun.Slab({{0.015f, 0.04f},
              {0.035f, 0.076f},
              {0.075f, 0.082f},
              {0.09f, 0.07f},
              {0.16f, 0.07f},
              {0.17f, 0.082f},
              {0.215f, 0.082f},
              {0.215f, 0.04f}},
             0.035f, METAL);
    gun.model.body.Cylinder({-0.024f, 0.08f, 0.057f}, {0.024f, 0.08f, 0.057f}, 0.009f, BLUED, 8);
    gun.model.action.Cylinder({0, 0.07f, 0.09f}, {0, 0.07f, 0.165f}, 0.009f, BRIGHT, 8);
    gun.CockingHandle(0.17f, 0.063f, 0.0175f);
    gun.Clip(0.125f);
    Handguard(gun, {0.215f, 0.42f}, WALNUT);
    gun.Tube({0.42f, 0.57f}, BORE - 0.004f, 0.018f, WALNUT);
    gun.Tube({0.57f, 0.69f}, 0.044f, 0.008f, METAL);
    gun.Block({0.675f, 0.695f}, {0.035f, 0.073f}, 0.02f, METAL);
    gun.Barrel({0.2f, 0.72f}, BORE, 0.0085f);
    gun.PeepSight(0.055f, 0.08f);
    gun.PostSight(0.685f, 0.07f);
    return gun.model;
}

WeaponModel BoltCarbine() {
    Gunsmith gun = BoltRifle(0.7f, Color::Hex(0x69412a));
    gun.model.body.Cylinder({-0.022f, -0.035f, -0.19f}, {0.022f, -0.035f, -0.19f}, 0.012f, BRIGHT, 8);
    // The sling.
    gun.model.body.Beam({0, -0.075f, -0.15f}, {0, -0.1f, 0.14f}, {0.022f, 0.006f}, palette::LEATHER);
    // Starts at the point where the first strap ends, so the two read as one; move both together.
    gun.model.body.Beam({0, -0.1f, 0.14f}, {0, 0.022f, 0.45f}, {0.022f, 0.006f}, palette::LEATHER);
    return gun.model;
}

WeaponModel LongBoltRifle() {
    Gunsmith gun = BoltRifle(0.8f, Color::Hex(0xb27a42));
    // The bayonet.
    gun.Block({0.7f, 0.795f}, {0.028f, 0.05f}, 0.018f, WALNUT);
    gun.Block({0.79f, 0.798f}, {0.015f, 0.074f}, 0.02f, BLUED);
    // The blade runs to 1.04, which is 0.24 beyond the end of the barrel at 0.8.
    gun.Slab({{0.798f, 0.05f}, {1.04f, 0.05f}, {0.99f, 0.028f}, {0.798f, 0.028f}}, 0.005f, BRIGHT);
    return gun.model;
}

WeaponModel PumpShotgun() {
    Gunsmith gun;
    WeaponModel& model = gun.model;
    model.eye = {0, 0.11f, -0.2f};
    gun.RifleStock(0.225f, WALNUT);
    gun.Slab({{0.025f, 0}, {0.02f, 0.05f}, {0.055f, 0.083f}, {0.235f, 0.083f}, {0.235f, 0.004f}}, 0.045f, METAL);
    gun.Barrel({0.23f, 0.68f}, 0.068f, 0.0125f);
    gun.Tube({0.23f, 0.62f}, 0.036f, 0.012f, METAL);
    gun.Block({0.595f, 0.612f}, {0.022f, 0.082f}, 0.028f, BLUED);
    gun.NotchSight(0.075f, 0.083f);
    gun.PostSight(0.655f, 0.078f);

    // Brass for the first 0.014 and a slightly thinner red case up to 0.06. The axis must have
    // length 1, since it scales both distances.
    const auto shell = [](MeshBuilder& mesh, Vector3 base, Vector3 axis) {
        mesh.Cylinder(base, base + axis * 0.014f, 0.0098f, BRASS, 8);
        mesh.Cylinder(base + axis * 0.014f, base + axis * 0.06f, 0.009f, palette::SIGNAL_RED, 8);
    };
    // Spare shells on the receiver's side.
    model.body.Box({-0.031f, 0.04f, 0.148f}, {0.022f, 0.02f, 0.092f}, POLYMER);
    // The spacing of 0.022 leaves a small gap between shells whose brass is 0.0196 across.
    for (const float z : {0.115f, 0.137f, 0.159f, 0.181f}) shell(model.body, {-0.031f, 0.074f, z}, Vector3::DOWN);
    shell(model.magazine, {0, 0.025f, 0.14f}, Vector3::FORWARD);
    model.magazineHand = Cradling({0, 0.012f, 0.14f});
    model.magazineOut = {0, -0.05f, -0.03f};

    model.action.Cylinder({0, 0.038f, 0.31f}, {0, 0.038f, 0.48f}, 0.023f, WALNUT, 10);
    // Each ring is 0.01 long with 0.01 between them, from 0.33 to 0.46, which keeps them within
    // the wood. They stand 0.002 proud of it, and belong to the action so that they travel with
    // the pump.
    for (int groove = 0; groove < 7; ++groove) {
        const Vector3 at(0, 0.038f, 0.33f + 0.02f * static_cast<float>(groove));
        model.action.Cylinder(at, at + Vector3::FORWARD * 0.01f, 0.025f, WALNUT.color.Shaded(0.8f), 10);
    }
    model.leftHand = Cradling({0, 0.038f, 0.36f});
    return model;
}

WeaponModel Pistol() {
    Gunsmith gun;
    WeaponModel& model = gun.model;
    model.eye = {0, 0.1f, -0.38f};
    model.hip = {0.11f, -0.15f, 0.37f};
    gun.PistolGrip(POLYMER);
    gun.Slab({{-0.045f, 0.056f}, {0.15f, 0.056f}, {0.15f, 0.038f}, {-0.03f, 0.038f}}, 0.028f, POLYMER);
    gun.Pin(0.05f, 0.047f, 0.028f);
    gun.Barrel({0.02f, 0.166f}, 0.069f, 0.0075f);

    // The slide carries the sights.
    Gunsmith slide;
    slide.model.eye = model.eye;
    slide.Block({-0.038f, 0.16f}, {0.055f, 0.085f}, 0.027f, BRIGHT);
    slide.Slots({-0.03f, 0.008f}, {0.06f, 0.079f}, 0.0276f, 5, METAL);
    slide.Slots({0.03f, 0.1f}, {0.078f, 0.0853f}, 0.014f, 1, BLUED);
    slide.Block({-0.043f, -0.036f}, {0.058f, 0.077f}, 0.008f, BLUED);
    slide.NotchSight(-0.032f, 0.084f);
    slide.Block({0.143f, 0.155f}, {0.083f, 0.1f}, 0.0045f, BLUED);
    // Lies on the front sight's rear face, the one turned to the shooter.
    slide.model.body.Box({0, 0.0977f, 0.143f}, {0.0045f, 0.0045f, 0.001f}, Glowing(Color::Hex(0xffb347)));
    // Only the second Gunsmith's body is kept. As the action it moves in one piece, sights
    // included, and whatever else that model holds is dropped.
    model.action = slide.model.body;
    model.actionHandle = {-0.015f, 0.08f, -0.01f};
    model.actionTravel = 0.035f;
    model.ejector = {0.012f, 0.085f, 0.06f};

    model.magazine.Beam({0, 0.03f, 0.003f}, {0, -0.06f, -0.015f}, {0.02f, 0.032f}, METAL);
    model.magazine.BevelBox({0, -0.064f, -0.015f}, {0.031f, 0.01f, 0.05f}, 0.002f, BLUED);
    model.magazineHand = Cradling({0, -0.055f, -0.015f});
    // Keeps the slope of the magazine itself, which leans back 0.018 over a drop of 0.09, or one
    // in five. It thus slides out along its own length; a new tilt needs a new direction here.
    model.magazineOut = {0, -0.11f, -0.022f};
    model.leftHand = HandPose{{-0.012f, -0.016f, 0.014f}, Quaternion::Euler(18, 20, 0)};
    return model;
}

}  // namespace anvil
