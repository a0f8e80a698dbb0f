/*
 * Builds the things a player carries besides guns: grenades, bags, a knife, wrenches, field
 * glasses and night goggles. Handheld items start from a common pose whose grip is near the
 * origin, so their shapes are laid out around that point with the handle along y; a bag's handle
 * runs along z instead. Builders then adjust the pose where an item needs it. Grenades and bags
 * put their whole shape into the model's `magazine` and leave `body` alone, while the other items
 * use `body`. Keep an item in the part it uses now, because code that handles the two parts
 * separately would treat it differently.
 */
#include "content/weapons/models/gunsmith.h"
#include "content/weapons/models/models.h"

namespace anvil {
namespace {

using namespace finish;

// Something held upright in the right fist.
WeaponModel OneHanded(Vector3 hipAngles) {
    // Callers change single fields afterwards, such as `hip.y`, and keep the rest of this pose.
    WeaponModel model;
    model.muzzle = {0, 0.05f, 0.15f};
    model.hip = {0.15f, -0.125f, 0.4f};
    model.hipAngles = hipAngles;
    model.rightHand = {};
    return model;
}

// A bag that hangs from its handle, which runs along z; the player holds it by its ends. `mark` adds its sign to the
// right side.
WeaponModel Bag(Color cloth, void (*mark)(MeshBuilder& mesh)) {
    // `mark` is a plain function pointer, so a lambda passed for it can't capture anything;
    // colours it needs must be made inside it.
    WeaponModel model = OneHanded({0, -82, -14});
    model.hip = {0.1f, -0.085f, 0.56f};
    model.rightHand = {{-0.045f, -0.125f, -0.13f}, Quaternion::Euler(0, 90, 0)};
    model.leftHand = HandPose{{-0.045f, -0.125f, 0.13f}, Quaternion::Euler(0, 90, 0)};
    MeshBuilder& mesh = model.magazine;
    // The box is 0.16 tall and its middle is 0.08 above -BAG_DROP, so its underside is exactly
    // BAG_DROP below the handle at the origin.
    mesh.BevelBox({0, 0.08f - BAG_DROP, 0}, {0.13f, 0.16f, 0.28f}, 0.018f, cloth);
    mesh.BevelBox({0, -0.052f, 0}, {0.138f, 0.034f, 0.288f}, 0.012f, cloth.Shaded(0.8f));
    mesh.Cylinder({0, 0, -0.06f}, {0, 0, 0.06f}, 0.011f, palette::LEATHER, 6);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Beam({0, 0, 0.055f * side}, {0, -0.04f, 0.095f * side}, {0.022f, 0.008f}, palette::LEATHER);
        // The layers grow outwards so that none is buried: cloth 0.13 wide, lid 0.138, straps
        // 0.142, buckles 0.147.
        mesh.Box({0, -0.117f, 0.095f * side}, {0.142f, 0.168f, 0.022f}, palette::LEATHER);
        mesh.Box({0, -0.085f, 0.095f * side}, {0.147f, 0.018f, 0.028f}, BRIGHT);
    }
    // Moves the origin to the cloth's side, at half of its 0.13 width, so a mark 4 mm thick stands
    // out by 2 mm. MirrorX repeats it on the left, and Essential keeps it visible at any distance.
    mesh.MirrorX([&] { mesh.At({0.065f, -0.13f, 0}, [&] { mesh.Essential([&] { mark(mesh); }); }); });
    return model;
}

WeaponModel WrenchOf(Paint metal, Paint handle) {
    WeaponModel model = OneHanded({30, -40, 0});
    model.hip = {0.22f, -0.22f, 0.46f};
    MeshBuilder& mesh = model.body;
    mesh.BevelBox({0, 0.01f, 0}, {0.022f, 0.17f, 0.036f}, 0.007f, handle);
    // Starts at y 0.075, 20 mm below the top of the handle at 0.095, so that the two join without
    // a gap.
    mesh.BevelBox({0, 0.15f, 0}, {0.014f, 0.15f, 0.03f}, 0.004f, metal);
    mesh.Box({0, 0.15f, 0}, {0.0146f, 0.09f, 0.01f}, metal.color.Shaded(0.7f));
    // The jaw in (z, y) points: the outline climbs the back prong, drops to y 0.26 between the
    // prongs and comes down the front one.
    mesh.PrismX({{-0.015f, 0.21f},
                 {-0.044f, 0.245f},
                 {-0.044f, 0.285f},
                 {-0.02f, 0.325f},
                 {-0.014f, 0.272f},
                 {0.006f, 0.26f},
                 {0.026f, 0.276f},
                 {0.024f, 0.322f},
                 {0.05f, 0.285f},
                 {0.046f, 0.245f},
                 {0.015f, 0.21f}},
                -0.011f, 0.011f, metal, 0.003f);
    // The radius of 13.5 mm exceeds the jaw's half thickness of 11 mm, so the screw bulges out on
    // both sides.
    mesh.Cylinder({0, 0.238f, -0.016f}, {0, 0.238f, 0.018f}, 0.0135f, BLUED, 8);
    return model;
}

// Two tubes side by side along z, `x` being the middle between them.
void TwinTubes(MeshBuilder& mesh, float x, const MeshBuilder::Outline& profile, Paint paint, Paint lens) {
    // The profile holds (radius, z) points from back to front and must not be empty: its last
    // point sizes the front rim and lens, its first the eyecup and rear lens. A front point of
    // (0.031, 0.1) gives a rim of radius 0.033 up to z 0.102 and a lens up to 0.103, so the glass
    // shows 1 mm beyond the rim.
    const Vector2 front = profile.back();
    const Vector2 back = profile.front();
    // The axes are 72 mm apart, so a rim, which is 2 mm wider than the profile's front, must stay
    // under a radius of 36 mm or the two would meet.
    for (const float side : {-0.036f, 0.036f}) {
        mesh.Lathe({x + side, 0, 0}, Vector3::FORWARD, profile, paint, 10);
        mesh.Cylinder({x + side, 0, front.y - 0.014f}, {x + side, 0, front.y + 0.002f}, front.x + 0.002f, POLYMER, 10);
        mesh.Cylinder({x + side, 0, front.y}, {x + side, 0, front.y + 0.003f}, front.x * 0.8f, lens, 10);
        mesh.Cylinder({x + side, 0, back.y - 0.014f}, {x + side, 0, back.y}, back.x + 0.003f, palette::RUBBER, 10);
        mesh.Cylinder({x + side, 0, back.y - 0.015f}, {x + side, 0, back.y}, back.x * 0.8f, lens, 10);
    }
}

}  // namespace

WeaponModel FragGrenade() {
    WeaponModel model = OneHanded({-10, -25, 12});
    model.rightHand.position = {0.012f, -0.022f, -0.006f};
    MeshBuilder& mesh = model.magazine;
    mesh.Essential([&] { mesh.Ellipsoid({0, 0.008f, 0}, {0.031f, 0.044f, 0.031f}, palette::OLIVE_DARK, 8); });
    // A band is its radius and its height. Eight blocks at steps of 45 degrees close the circle,
    // and a block's width of 0.58 times the radius leaves grooves between neighbours. The bands
    // are 17 mm apart and the blocks 13 mm tall, which leaves 4 mm grooves across.
    for (const Vector2 band : {Vector2(0.029f, -0.024f), {0.035f, -0.007f}, {0.035f, 0.01f}, {0.029f, 0.027f}}) {
        for (int segment = 0; segment < 8; ++segment) {
            mesh.At({0, band.y + 0.006f, 0}, {0, 45.0f * static_cast<float>(segment), 0}, [&] {
                mesh.Box({0, 0, band.x - 0.007f}, {band.x * 0.58f, 0.013f, 0.012f}, palette::OLIVE);
            });
        }
    }
    mesh.Cylinder({0, 0.044f, 0}, {0, 0.05f, 0}, 0.016f, palette::SIGNAL_YELLOW, 8);
    mesh.Cylinder({0, 0.05f, 0}, {0, 0.072f, 0}, 0.01f, BRIGHT, 8);
    mesh.Beam({0, 0.073f, 0.012f}, {0, 0.069f, -0.022f}, {0.014f, 0.004f}, BRIGHT);
    mesh.Beam({0, 0.07f, -0.021f}, {0, 0.005f, -0.042f}, {0.012f, 0.003f}, BRIGHT);
    // The profile ends at the point where it began, which closes it into a solid ring with an
    // inner wall.
    mesh.Lathe({-0.014f, 0.055f, 0.008f}, Vector3::RIGHT,
               {{0.011f, 0}, {0.014f, 0}, {0.014f, 0.003f}, {0.011f, 0.003f}, {0.011f, 0}}, BRASS, 10);
    return model;
}

WeaponModel StickGrenade() {
    WeaponModel model = OneHanded({12, -20, 10});
    model.hip.y = -0.18f;
    MeshBuilder& mesh = model.magazine;
    mesh.Lathe({}, Vector3::UP, {{0.017f, -0.07f}, {0.013f, -0.04f}, {0.015f, 0.05f}, {0.012f, 0.13f}}, BEECH, 8);
    mesh.Cylinder({0, -0.085f, 0}, {0, -0.066f, 0}, 0.018f, METAL, 8);
    // The head starts at y 0.11, below the handle's end at 0.13, so the joint is hidden.
    mesh.Lathe({}, Vector3::UP, {{0.014f, 0.11f}, {0.032f, 0.135f}, {0.032f, 0.2f}, {0.008f, 0.245f}}, palette::OLIVE,
               10);
    mesh.Cylinder({0, 0.178f, 0}, {0, 0.19f, 0}, 0.033f, palette::SIGNAL_RED, 10);
    return model;
}

WeaponModel MedicBag() {
    return Bag(palette::WHITE, [](MeshBuilder& mesh) {
        const Color green = Color::Hex(0x2f9e55);
        mesh.Box({}, {0.004f, 0.09f, 0.03f}, green);
        mesh.Box({}, {0.004f, 0.03f, 0.09f}, green);
    });
}

WeaponModel AmmunitionBag() {
    return Bag(palette::OLIVE, [](MeshBuilder& mesh) {
        // Three cartridge shapes side by side, 34 mm apart and 22 mm wide, drawn around the middle
        // of the bag's side.
        for (const float z : {-0.034f, 0.0f, 0.034f}) {
            mesh.PrismX(
                {{z - 0.011f, -0.042f}, {z - 0.011f, 0.016f}, {z, 0.046f}, {z + 0.011f, 0.016f}, {z + 0.011f, -0.042f}},
                -0.002f, 0.002f, palette::SIGNAL_YELLOW);
        }
    });
}

WeaponModel CombatKnife() {
    WeaponModel model = OneHanded({30, -40, 10});
    model.hip.y = -0.17f;
    MeshBuilder& mesh = model.body;
    mesh.Lathe({}, Vector3::UP, {{0.012f, -0.056f}, {0.016f, 0}, {0.013f, 0.052f}}, palette::LEATHER, 8);
    mesh.Cylinder({0, -0.066f, 0}, {0, -0.054f, 0}, 0.016f, BLUED, 8);
    mesh.BevelBox({0, 0.055f, 0.003f}, {0.02f, 0.008f, 0.062f}, 0.002f, BLUED);
    mesh.PrismX({{-0.013f, 0.058f}, {-0.013f, 0.18f}, {-0.003f, 0.236f}, {0.008f, 0.19f}, {0.008f, 0.058f}}, -0.003f,
                0.003f, METAL);
    // The cutting edge is 3 mm thick against the blade's 6 mm. Its outline begins inside the
    // blade, so what shows is the strip from z 0.008 to 0.019 and the tip above y 0.236.
    mesh.PrismX({{0, 0.062f}, {-0.004f, 0.245f}, {0.013f, 0.212f}, {0.019f, 0.175f}, {0.019f, 0.068f}}, -0.0015f,
                0.0015f, Glossy(Color::Hex(0xc9d0d6), 0.4f));
    return model;
}

WeaponModel SteelWrench() {
    return WrenchOf(BRIGHT, palette::SIGNAL_RED);
}

WeaponModel GoldenWrench() {
    return WrenchOf(Glossy(Color::Hex(0xf2c23e), 0.35f), Glossy(Color::Hex(0xc9922a), 0.3f));
}

WeaponModel FieldGlasses() {
    // Moves the pair to the left so that the right tube, at x -0.004, lies near the origin.
    constexpr float MIDDLE = -0.04f;
    WeaponModel model;
    model.muzzle = {MIDDLE, 0, 0.1f};
    model.eye = {MIDDLE, 0, -0.13f};
    model.hip = {0.07f, -0.16f, 0.36f};
    model.hipAngles = {-8, 0, 0};
    model.rightHand = {{0.004f, 0, 0.01f}, Quaternion::Look({-0.2f, 1, 0}, Vector3::BACK)};
    // Mirrors the right hand about MIDDLE: x 0.004 becomes -0.084, and both are 44 mm from the
    // middle. Change the two hands together.
    model.leftHand = HandPose{{2 * MIDDLE - 0.004f, 0, 0.01f}, Quaternion::Look({0.2f, 1, 0}, Vector3::BACK)};
    TwinTubes(model.body, MIDDLE,
              {{0.015f, -0.065f}, {0.016f, -0.045f}, {0.026f, -0.04f}, {0.026f, 0.03f}, {0.031f, 0.1f}}, palette::OLIVE,
              LENS);
    model.body.BevelBox({MIDDLE, 0.006f, 0}, {0.05f, 0.02f, 0.07f}, 0.004f, palette::OLIVE_DARK);
    model.body.Cylinder({MIDDLE, 0.018f, -0.05f}, {MIDDLE, 0.018f, -0.025f}, 0.012f, METAL, 8);
    return model;
}

WeaponModel NightGoggles() {
    WeaponModel model;
    // Only shapes are set here; the hands, eye and hip keep the defaults of WeaponModel.
    TwinTubes(model.body, 0, {{0.017f, -0.03f}, {0.022f, -0.02f}, {0.022f, 0.04f}, {0.018f, 0.05f}, {0.024f, 0.09f}},
              METAL, Glowing(palette::SIGNAL_GREEN));
    model.body.BevelBox({0, 0.026f, 0.005f}, {0.09f, 0.03f, 0.05f}, 0.006f, POLYMER);
    model.body.Beam({0, 0.035f, 0}, {0, 0.075f, -0.045f}, {0.022f, 0.012f}, METAL);
    model.body.Lathe({0, 0.055f, -0.11f}, Vector3::UP,
                     {{0.068f, 0}, {0.073f, 0}, {0.073f, 0.024f}, {0.068f, 0.024f}, {0.068f, 0}}, palette::OLIVE, 12);
    return model;
}

}  // namespace anvil
