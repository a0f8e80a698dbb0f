/*
 * Builds the models of the four rifles that carry telescopes. A shared start sets the eye, the
 * carrying pose and the left hand; each function then adds a stock, fittings, a telescope and a
 * barrel, and returns the finished model. Neighbouring parts are tied together only by matching
 * numbers, so moving one usually means moving the others. Where a muzzle brake is fitted it comes
 * after the barrel, because it takes its place from the model's muzzle.
 */
#include "content/weapons/models/gunsmith.h"
#include "content/weapons/models/models.h"

namespace anvil {
namespace {

using namespace finish;

// Call it once the muzzle is set, as all of its positions come from there. With the muzzle at z
// 0.84 and a length of 0.06, the block runs from 0.78 to 0.842, so its front face lies just ahead
// of the barrel's end instead of in the same plane.
void MuzzleBrake(Gunsmith& gun, float length, float width) {
    const Vector3 muzzle = gun.model.muzzle;
    const Extent z{muzzle.z - length, muzzle.z + 0.002f};
    gun.Block(z, {muzzle.y - 0.015f, muzzle.y + 0.015f}, width, METAL);
    // The extra 0.001 of width brings the slots 0.0005 out of each side of the block; at equal
    // width the faces would coincide and flicker.
    gun.Slots({z.from + 0.006f, z.to - 0.006f}, {muzzle.y - 0.008f, muzzle.y + 0.008f}, width + 0.001f, 2);
}

// The eye's height is an argument because it has to suit the telescope that the caller mounts. The
// other values are defaults that a caller may replace afterwards.
Gunsmith ScopedRifle(float eyeHeight) {
    Gunsmith gun;
    gun.model.eye = {0, eyeHeight, -0.13f};
    gun.model.hip = {0.16f, -0.2f, 0.36f};
    gun.model.leftHand = Cradling({0, 0.056f, 0.29f});
    return gun;
}

}  // namespace

WeaponModel MarksmanRifle() {
    Gunsmith gun = ScopedRifle(0.14f);
    // The step between 0.088 and 0.17, where the lower edge drops to about zero, forms the
    // magazine's well.
    gun.Slab({{-0.05f, 0.1f},
              {0.2f, 0.1f},
              {0.2f, 0.042f},
              {0.175f, 0.036f},
              {0.17f, 0.006f},
              {0.088f, -0.002f},
              {0.088f, 0.038f},
              {-0.05f, 0.04f}},
             0.04f, TAN);
    gun.Tube({0.2f, 0.47f}, 0.072f, 0.026f, TAN);
    gun.Slots({0.22f, 0.46f}, {0.072f, 0.081f}, 0.0515f, 6);
    gun.Slab({{-0.05f, 0.092f}, {-0.05f, 0.05f}, {-0.13f, 0.042f}, {-0.27f, -0.04f}, {-0.27f, 0.092f}}, 0.036f, TAN);
    gun.Block({-0.24f, -0.12f}, {0.08f, 0.104f}, 0.042f, POLYMER);
    gun.ButtPad(-0.27f, {-0.042f, 0.094f});
    gun.PistolGrip(POLYMER);
    gun.Pin(-0.02f, 0.056f, 0.04f);
    gun.Pin(0.18f, 0.056f, 0.04f);
    gun.CockingHandle(0.15f, 0.08f, 0.02f);
    // 0.129 is halfway between the well's edges at 0.088 and 0.17, so the magazine has to move
    // with the outline above.
    gun.Magazine({0.129f, 0.02f}, 0.068f, 0.11f, 0.008f, POLYMER);
    // 0.098 is the top of the round handguard, its centre at 0.072 plus its radius of 0.026.
    gun.Rail({-0.03f, 0.45f}, 0.098f);
    gun.Telescope({-0.02f, 0.17f}, 0.104f, 0.023f, POLYMER);
    gun.Barrel({0.46f, 0.69f}, 0.072f, 0.0095f);
    // A thicker sleeve round the end of the barrel, reaching 0.01 past it.
    gun.Barrel({0.64f, 0.7f}, 0.072f, 0.013f, METAL);
    return gun.model;
}

WeaponModel ChassisSniperRifle() {
    const Paint chassis = Color::Hex(0x77828c);
    Gunsmith gun = ScopedRifle(0.138f);
    gun.Block({-0.04f, 0.22f}, {0.036f, 0.074f}, 0.042f, chassis);
    gun.Tube({0, 0.22f}, 0.078f, 0.018f, BLUED);
    gun.Block({0.22f, 0.5f}, {0.042f, 0.1f}, 0.046f, chassis);
    gun.Slots({0.235f, 0.49f}, {0.07f, 0.084f}, 0.0466f, 6);
    gun.Block({-0.27f, -0.04f}, {0.048f, 0.068f}, 0.022f, chassis);
    // Slopes from the upper bar down to the butt pad, which leaves the triangle between them open.
    gun.model.body.Beam({0, 0.05f, -0.1f}, {0, -0.03f, -0.265f}, {0.018f, 0.014f}, chassis);
    gun.Block({-0.23f, -0.12f}, {0.066f, 0.098f}, 0.036f, POLYMER);
    gun.ButtPad(-0.27f, {-0.05f, 0.085f});
    gun.PistolGrip(POLYMER);
    gun.Pin(-0.02f, 0.054f, 0.042f);
    gun.TurnBolt(0.01f, 0.078f);
    gun.Magazine({0.132f, 0.04f}, 0.08f, 0.08f, 0, BLUED);
    gun.Rail({0.02f, 0.21f}, 0.094f);
    gun.Telescope({-0.04f, 0.28f}, 0.1f, 0.029f, POLYMER);
    gun.Bipod(0.47f, 0.034f);
    gun.Barrel({0.49f, 0.84f}, 0.078f, 0.011f, BRIGHT);
    MuzzleBrake(gun, 0.06f, 0.032f);
    return gun.model;
}

WeaponModel ThumbholeSniperRifle() {
    const Paint stock = Color::Hex(0x5f7a48);
    Gunsmith gun = ScopedRifle(0.136f);
    // The outline is one loop with no hole in it. Its lower edge runs back to z -0.11 and returns
    // to -0.01 further down, leaving a bay that is open toward the front. The grip, in the same
    // paint, stands at that open side and makes the bay look like a thumbhole.
    gun.Slab({{-0.27f, 0.075f},
              {-0.05f, 0.06f},
              {0, 0.072f},
              {0.43f, 0.072f},
              {0.43f, 0.042f},
              {0.2f, 0.022f},
              {0.088f, 0.018f},
              {0.088f, 0.038f},
              {-0.085f, 0.032f},
              {-0.11f, 0},
              {-0.085f, -0.04f},
              {-0.01f, -0.045f},
              {-0.01f, -0.066f},
              {-0.13f, -0.066f},
              {-0.16f, -0.035f},
              {-0.21f, -0.035f},
              {-0.22f, -0.06f},
              {-0.27f, -0.06f}},
             0.048f, stock);
    gun.Block({-0.23f, -0.1f}, {0.062f, 0.092f}, 0.04f, POLYMER);
    gun.ButtPad(-0.27f, {-0.062f, 0.077f});
    gun.PistolGrip(stock);
    for (const float z : {-0.2f, 0.02f, 0.2f, 0.39f}) gun.Pin(z, 0.052f, 0.048f);
    gun.Block({0.005f, 0.22f}, {0.06f, 0.096f}, 0.034f, BLUED);
    gun.TurnBolt(0.01f, 0.08f);
    gun.Magazine({0.135f, 0.035f}, 0.08f, 0.055f, 0, BLUED);
    gun.Telescope({-0.04f, 0.27f}, 0.096f, 0.028f, BLUED);
    gun.Barrel({0.21f, 0.82f}, 0.08f, 0.0115f);
    // Overlaps the barrel from 0.77 and ends 0.01 beyond it, as a thicker muzzle.
    gun.Barrel({0.77f, 0.83f}, 0.08f, 0.016f, METAL);
    return gun.model;
}

WeaponModel HeavySniperRifle() {
    Gunsmith gun = ScopedRifle(0.162f);
    // Replaces the shared pose, so it has to follow the call to ScopedRifle.
    gun.model.hip = {0.17f, -0.22f, 0.37f};
    gun.Block({-0.27f, 0.52f}, {0.056f, 0.116f}, 0.054f, METAL);
    gun.Slab({{-0.27f, 0.06f}, {0.34f, 0.06f}, {0.3f, 0.036f}, {-0.15f, 0.036f}, {-0.2f, -0.02f}, {-0.27f, -0.03f}},
             0.046f, BLUED);
    gun.Slots({0.27f, 0.51f}, {0.086f, 0.1f}, 0.0546f, 7);
    gun.ButtPad(-0.27f, {-0.035f, 0.118f});
    gun.PistolGrip(POLYMER);
    for (const float z : {-0.2f, -0.03f, 0.24f}) gun.Pin(z, 0.07f, 0.054f);
    gun.CockingHandle(0.18f, 0.09f, 0.027f);
    gun.Magazine({0.155f, 0.04f}, 0.125f, 0.11f, 0.008f, METAL);
    // The rail starts at 0.116, the top of the long upper block.
    gun.Rail({-0.06f, 0.4f}, 0.116f);
    gun.Telescope({-0.05f, 0.27f}, 0.122f, 0.03f, POLYMER);
    gun.Bipod(0.47f, 0.046f);
    gun.Barrel({0.51f, 0.95f}, 0.086f, 0.015f);
    // Much wider than the barrel, which is 0.03 across against 0.07 here.
    MuzzleBrake(gun, 0.09f, 0.07f);
    return gun.model;
}

}  // namespace anvil
