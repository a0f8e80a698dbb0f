/*
 * Builds the models of five automatic weapons from standard parts at fixed measurements in metres,
 * with z running forward and y up. A builder makes a Gunsmith, adds parts to it and returns the
 * finished model by value. The two assault rifles start from one common gun and lay their own
 * furniture, sights and muzzle parts over it; the others start empty. Order counts in two places:
 * the eye must be set before a sight is added, because sights take their height from it, and a
 * later Barrel call moves the muzzle that an earlier one set.
 */
#include "content/weapons/models/gunsmith.h"
#include "content/weapons/models/models.h"

namespace anvil {
namespace {

using namespace finish;

// The receiver, gas system and curved magazine that the two assault rifles share.
Gunsmith AssaultRifle(Paint furniture, Paint magazine) {
    // Leaves the eye to the caller, since the two rifles aim at different heights (0.143 and
    // 0.134). It must be set before any sight is added.
    Gunsmith gun;
    gun.Block({-0.045f, 0.215f}, {0.038f, 0.086f}, 0.038f, METAL);
    gun.Slab({{-0.042f, 0.08f}, {-0.02f, 0.104f}, {0.175f, 0.104f}, {0.175f, 0.08f}}, 0.034f, BLUED);
    gun.Block({0.172f, 0.222f}, {0.07f, 0.108f}, 0.032f, METAL);
    // The plate is 0.6 mm wider than the 38 mm receiver, so 0.3 mm shows on both sides. At equal
    // width its faces would coincide with the receiver's and flicker.
    gun.Slots({0.085f, 0.165f}, {0.05f, 0.06f}, 0.0386f, 1, BLUED);
    for (const float z : {-0.02f, 0.03f, 0.055f, 0.195f}) gun.Pin(z, 0.055f, 0.038f);
    gun.CockingHandle(0.16f, 0.076f, 0.019f);
    gun.PistolGrip(furniture);
    // The top is at y 0.045, 7 mm above the receiver's underside at 0.038, so no gap opens where
    // the magazine enters.
    gun.Magazine({0.128f, 0.045f}, 0.062f, 0.185f, 0.075f, magazine);
    gun.Tube({0.36f, 0.44f}, 0.098f, 0.008f, METAL);
    gun.Slab({{0.43f, 0.107f}, {0.447f, 0.107f}, {0.475f, 0.078f}, {0.475f, 0.06f}, {0.43f, 0.06f}}, 0.02f, BLUED);
    gun.Barrel({0.2f, 0.6f}, 0.072f, 0.009f);
    gun.model.leftHand = Cradling({0, 0.062f, 0.29f});
    return gun;
}

void SlidingStock(Gunsmith& gun, float back, Paint paint) {
    // Ends at z -0.04, inside the body of both guns that use it. With `back` at -0.265 the
    // shoulder piece reaches -0.125 and leaves 80 mm of tube bare up to the receiver; at -0.22 it
    // leaves 20 mm.
    gun.Tube({back + 0.02f, -0.04f}, 0.066f, 0.014f, BLUED);
    gun.Slab({{back, 0.086f},
              {back + 0.14f, 0.086f},
              {back + 0.14f, 0.046f},
              {back + 0.06f, 0.03f},
              {back + 0.03f, -0.035f},
              {back, -0.04f}},
             0.038f, paint);
    gun.ButtPad(back, {-0.042f, 0.088f});
}

}  // namespace

WeaponModel ModernAssaultRifle() {
    Gunsmith gun = AssaultRifle(POLYMER, Color::Hex(0xb3602c));
    gun.model.eye = {0, 0.143f, -0.18f};
    SlidingStock(gun, -0.265f, TAN);
    gun.Block({0.22f, 0.395f}, {0.04f, 0.108f}, 0.046f, TAN);
    gun.Slots({0.232f, 0.385f}, {0.084f, 0.093f}, 0.0466f, 5);
    gun.Rail({0, 0.17f}, 0.104f);
    gun.Rail({0.23f, 0.39f}, 0.108f);
    // The base is 2 mm below the tops of the rail's teeth (0.104 + 0.008), so the housing sinks
    // into them instead of hovering.
    gun.ReflexSight(0.09f, 0.11f, 0.034f);
    // A wider sleeve over the last 40 mm of the shared barrel. It also moves the muzzle from z 0.6
    // to 0.625, so it has to come after the shared barrel.
    gun.Barrel({0.56f, 0.625f}, 0.072f, 0.014f, METAL);
    gun.Slots({0.575f, 0.62f}, {0.067f, 0.077f}, 0.0286f, 3);
    return gun.model;
}

WeaponModel WoodenAssaultRifle() {
    Gunsmith gun = AssaultRifle(WALNUT, METAL);
    gun.model.eye = {0, 0.134f, -0.18f};
    gun.Slab(
        {{-0.04f, 0.078f}, {-0.04f, 0.04f}, {-0.27f, -0.055f}, {-0.27f, 0.052f}, {-0.12f, 0.062f}, {-0.1f, 0.058f}},
        0.036f, BEECH);
    gun.ButtPad(-0.27f, {-0.057f, 0.054f});
    gun.Slab({{0.215f, 0.082f}, {0.365f, 0.082f}, {0.365f, 0.05f}, {0.26f, 0.044f}, {0.235f, 0.034f}, {0.215f, 0.038f}},
             0.046f, BEECH);
    gun.Tube({0.225f, 0.35f}, 0.096f, 0.0155f, BEECH);
    gun.Block({0.35f, 0.372f}, {0.048f, 0.112f}, 0.036f, BLUED);
    gun.Tube({0.37f, 0.57f}, 0.056f, 0.003f, BRIGHT);
    // Both sights follow the eye at y 0.134: the notch ends at 0.132 and the post at 0.134,
    // whatever their bases are.
    gun.NotchSight(0.165f, 0.106f);
    gun.PostSight(0.565f, 0.076f);
    return gun.model;
}

WeaponModel CompactCarbine() {
    const Paint shell = Color::Hex(0x66707c);
    Gunsmith gun;
    gun.model.eye = {0, 0.146f, -0.2f};
    // The outline dips to about y 0 between z 0.085 and 0.14 to form a well. The magazine, 40 mm
    // deep around z 0.113, starts inside it at y 0.02.
    gun.Slab({{-0.06f, 0.106f},
              {0.31f, 0.106f},
              {0.34f, 0.09f},
              {0.34f, 0.05f},
              {0.15f, 0.044f},
              {0.14f, 0.006f},
              {0.085f, 0},
              {0.085f, 0.038f},
              {-0.06f, 0.042f}},
             0.044f, shell);
    gun.Block({0.17f, 0.33f}, {0.036f, 0.07f}, 0.049f, POLYMER);
    gun.Slots({0.2f, 0.32f}, {0.08f, 0.092f}, 0.0446f, 4);
    gun.Slots({-0.045f, 0.06f}, {0.058f, 0.066f}, 0.0446f, 1, palette::SIGNAL_YELLOW);
    gun.Pin(0.1f, 0.03f, 0.044f);
    gun.Pin(-0.04f, 0.085f, 0.044f);
    gun.CockingHandle(0.16f, 0.088f, 0.022f);
    gun.PistolGrip(POLYMER);
    SlidingStock(gun, -0.22f, POLYMER);
    gun.Magazine({0.113f, 0.02f}, 0.04f, 0.16f, 0.02f, POLYMER);
    gun.Rail({-0.04f, 0.3f}, 0.106f);
    gun.ReflexSight(0.07f, 0.112f, 0.046f);
    gun.Barrel({0.33f, 0.42f}, 0.074f, 0.011f);
    gun.Rings({0.385f, 0.42f}, 0.074f, 0.014f, 2, METAL);
    gun.model.leftHand = Cradling({0, 0.056f, 0.26f});
    return gun.model;
}

WeaponModel SilencedSubmachineGun() {
    Gunsmith gun;
    WeaponModel& model = gun.model;
    model.eye = {0, 0.122f, -0.23f};
    gun.Tube({-0.05f, 0.25f}, 0.072f, 0.02f, METAL);
    gun.Tube({-0.058f, -0.035f}, 0.072f, 0.022f, BLUED);
    gun.Slab({{-0.04f, 0.06f}, {0.13f, 0.06f}, {0.11f, 0.036f}, {-0.04f, 0.036f}}, 0.028f, BLUED);
    gun.Pin(0.06f, 0.046f, 0.028f);
    gun.PistolGrip(WALNUT);
    gun.Barrel({0.25f, 0.56f}, 0.072f, 0.023f);
    gun.Tube({0.265f, 0.41f}, 0.072f, 0.026f, palette::CANVAS);
    gun.Rings({0.265f, 0.41f}, 0.072f, 0.0268f, 5, palette::LEATHER);
    // The receiver is a tube of radius 0.02 around y 0.072. At y 0.078 it is about 0.0191 wide to
    // either side, so a half width of 0.0195 just brings the slot to the surface.
    gun.CockingHandle(0.1f, 0.078f, 0.0195f);
    model.body.Cylinder({0, 0.062f, -0.05f}, {0, 0.05f, -0.275f}, 0.008f, METAL, 6);
    model.body.Cylinder({0, 0.04f, -0.05f}, {0, -0.045f, -0.275f}, 0.006f, METAL, 6);
    gun.Block({-0.282f, -0.272f}, {-0.06f, 0.064f}, 0.032f, BLUED);
    gun.PeepSight(-0.02f, 0.09f);
    gun.PostSight(0.24f, 0.09f);

    // The magazine stands out to the left.
    model.body.BevelBox({-0.028f, 0.072f, 0.19f}, {0.06f, 0.032f, 0.05f}, 0.004f, BLUED);
    // Placed by hand, as Gunsmith::Magazine shapes magazines in the z-y plane; the hand pose
    // therefore has to be set here too. It spans x -0.23 to -0.04 and the housing reaches out to
    // -0.058, so 18 mm sit inside.
    model.magazine.BevelBox({-0.135f, 0.072f, 0.19f}, {0.19f, 0.021f, 0.036f}, 0.003f, METAL);
    model.magazine.Box({-0.23f, 0.072f, 0.19f}, {0.006f, 0.025f, 0.04f}, BLUED);
    model.magazineHand = {{-0.14f, 0.072f, 0.19f}, Quaternion::Look({0, 0.4f, 1}, Vector3::RIGHT)};
    model.magazineOut = {-0.08f, 0, 0};
    model.leftHand = Cradling({0, 0.07f, 0.31f});
    return model;
}

WeaponModel LightMachineGun() {
    Gunsmith gun;
    WeaponModel& model = gun.model;
    // The magazine stands on top, so the sights are set off to the left.
    model.eye = {-0.036f, 0.136f, -0.24f};
    model.hip = {0.17f, -0.2f, 0.33f};
    gun.Block({-0.07f, 0.3f}, {0.036f, 0.104f}, 0.044f, METAL);
    gun.Slots({0.1f, 0.29f}, {0.048f, 0.06f}, 0.0446f, 2, BLUED);
    gun.Block({0.125f, 0.225f}, {0.1f, 0.12f}, 0.036f, BLUED);
    gun.Slab(
        {{-0.07f, 0.095f}, {-0.07f, 0.04f}, {-0.16f, 0.025f}, {-0.2f, -0.03f}, {-0.275f, -0.04f}, {-0.275f, 0.085f}},
        0.04f, WALNUT);
    gun.ButtPad(-0.275f, {-0.042f, 0.087f});
    gun.PistolGrip(WALNUT);
    gun.CockingHandle(0.09f, 0.078f, 0.022f);
    gun.Tube({0.3f, 0.54f}, 0.05f, 0.012f, METAL);
    gun.Barrel({0.3f, 0.74f}, 0.084f, 0.012f);
    gun.Rings({0.31f, 0.46f}, 0.084f, 0.017f, 7, METAL);
    gun.Block({0.52f, 0.55f}, {0.036f, 0.1f}, 0.03f, BLUED);
    model.body.Cone({0, 0.084f, 0.68f}, {0, 0.084f, 0.76f}, 0.013f, 0.023f, BRIGHT, 10);
    gun.Bipod(0.535f, 0.034f);
    // The carrying handle leans to the right, away from the sight line at x -0.036.
    model.body.Beam({0, 0.09f, 0.39f}, {0.03f, 0.145f, 0.38f}, {0.008f, 0.01f}, BLUED);
    model.body.Cylinder({0.03f, 0.145f, 0.39f}, {0.03f, 0.145f, 0.29f}, 0.012f, WALNUT, 8);
    // The negative length makes the magazine rise, from y 0.11 to 0.28, while it still bends
    // forward by 75 mm.
    gun.Magazine({0.175f, 0.11f}, 0.07f, -0.17f, 0.075f, BLUED);
    model.magazineOut = {0, 0.06f, 0};
    model.body.Cylinder({-0.05f, 0.09f, -0.02f}, {-0.02f, 0.09f, -0.02f}, 0.018f, BLUED, 10);
    // Carries the front post: it spans x -0.043 to 0.001, which takes in the sight line, and its
    // top at y 0.096 covers the post's base at 0.094.
    model.body.Box({-0.021f, 0.09f, 0.65f}, {0.044f, 0.012f, 0.024f}, BLUED);
    gun.PeepSight(-0.02f, 0.104f);
    gun.PostSight(0.65f, 0.094f);
    model.leftHand = Cradling({0, 0.056f, 0.27f});
    return model;
}

}  // namespace anvil
