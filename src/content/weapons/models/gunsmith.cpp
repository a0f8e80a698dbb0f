/*
 * Turns a few measurements into the shapes of a gun and the points where hands, muzzle and action
 * belong. Slab, Block and Tube are the base that many of the larger parts build on, and they
 * centre their shapes on x = 0. Fixed parts go into the model's `body`, magazines and clips into
 * `magazine`, and bolts and cocking handles into `action`. Several methods also set poses or
 * points of the model, and a later call replaces what an earlier one set. Sights read the eye and
 * the cocking handle reads the action's travel when they are called, so both must be set
 * beforehand.
 */
#include "content/weapons/models/gunsmith.h"

namespace anvil {
namespace {

using namespace finish;

constexpr int ROUND = 10;  // sides of a barrel

// The middle of the `index`th of `count` equal pieces.
float Spaced(Extent extent, int index, int count) {
    // The half step gives middles instead of edges: three pieces of 0 to 0.15 lie at 0.025, 0.075
    // and 0.125. `count` must not be 0; the loops that call this don't run in that case.
    return extent.from + extent.Length() * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

void Ring(MeshBuilder& mesh, Vector3 center, float inner, float outer, float depth, Paint paint) {
    // The (radius, depth) profile returns to its first point, so the hole gets a wall of its own.
    mesh.Lathe(center, Vector3::FORWARD, {{inner, 0}, {outer, 0}, {outer, depth}, {inner, depth}, {inner, 0}}, paint,
               12);
}

}  // namespace

HandPose Cradling(Vector3 position) {
    return {position, Quaternion::Look({1, 0.02f, 0.22f}, Vector3::FORWARD)};
}

void Gunsmith::Slab(const MeshBuilder::Outline& side, float width, Paint paint) {
    // The bevel is 16% of the width up to 6 mm: a slab 0.034 wide gets 5.4 mm, one of 0.046 the
    // full 6.
    model.body.PrismX(side, -width / 2, width / 2, paint, Min(0.006f, width * 0.16f));
}

void Gunsmith::Block(Extent z, Extent y, float width, Paint paint) {
    // Taken from the smallest of the three sizes, so the bevels of opposite edges can't meet even
    // on a thin plate. Extents must run from low to high, or the length and the bevel turn
    // negative.
    const float bevel = 0.18f * Min(width, Min(y.Length(), z.Length()));
    model.body.BevelBox({0, y.Middle(), z.Middle()}, {width, y.Length(), z.Length()}, bevel, paint);
}

void Gunsmith::Tube(Extent z, float y, float radius, Paint paint) {
    model.body.Cylinder({0, y, z.from}, {0, y, z.to}, radius, paint, ROUND);
}

void Gunsmith::Barrel(Extent z, float y, float radius, Paint paint) {
    // Just the tube is essential. The dark disc that passes for the bore is a detail 1 mm in front
    // of the end face, and may be dropped at a distance.
    model.body.Essential([&] { Tube(z, y, radius, paint); });
    Tube({z.to, z.to + 0.001f}, y, radius * 0.6f, HOLLOW);
    // The last call decides the muzzle, so add the foremost piece last.
    model.muzzle = {0, y, z.to};
}

void Gunsmith::Slots(Extent z, Extent y, float width, int count, Paint paint) {
    // A plate fills 55% of its share: 5 plates over 0.153 have 30.6 mm each and are 16.8 mm long.
    // `width` must be larger than that of the part they cross, or they vanish inside it.
    const float length = 0.55f * z.Length() / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        model.body.Box({0, y.Middle(), Spaced(z, i, count)}, {width, y.Length(), length}, paint);
}

void Gunsmith::Rings(Extent z, float y, float radius, int count, Paint paint) {
    // A quarter of the share to either side, so ring and gap are equally long: 7 rings over 0.15
    // are 10.7 mm long with gaps of the same length.
    const float half = 0.25f * z.Length() / static_cast<float>(count);
    for (int i = 0; i < count; ++i) Tube({Spaced(z, i, count) - half, Spaced(z, i, count) + half}, y, radius, paint);
}

void Gunsmith::Pin(float z, float y, float width) {
    model.body.Cylinder({-width / 2 - 0.001f, y, z}, {width / 2 + 0.001f, y, z}, 0.0035f, BRIGHT, 6);
}

void Gunsmith::PistolGrip(Paint paint) {
    Slab({{-0.018f, 0.045f}, {0.032f, 0.045f}, {0.024f, 0.01f}, {0.01f, -0.062f}, {-0.04f, -0.056f}, {-0.016f, 0.02f}},
         0.03f, paint);
    // Adds the trigger at its default height, which suits a receiver with its underside near y
    // 0.04; the right hand's pose is left as it is.
    Trigger();
}

void Gunsmith::Trigger(float y) {
    const Vector2 strap(0.01f, 0.003f);
    model.body.Beam({0, y - 0.034f, 0.022f}, {0, y - 0.034f, 0.074f}, strap, BLUED);
    // Rises to 4 mm above the underside, so the front of the guard ends inside the receiver.
    model.body.Beam({0, y - 0.035f, 0.073f}, {0, y + 0.004f, 0.084f}, strap, BLUED);
    model.body.Beam({0, y + 0.002f, 0.044f}, {0, y - 0.024f, 0.052f}, {0.005f, 0.005f}, BRIGHT);
}

void Gunsmith::RifleStock(float front, Paint paint) {
    // `front` has to be greater than 0.22, the last fixed point of the underside, or the outline
    // folds back over itself.
    Slab({{-0.275f, 0.005f},
          {-0.1f, 0.016f},
          {-0.06f, 0.004f},
          {0, 0.032f},
          {0.045f, 0.056f},
          {front, 0.056f},
          {front, 0.032f},
          {0.22f, 0.016f},
          {0.07f, 0.004f},
          {0.015f, -0.014f},
          {-0.025f, -0.05f},
          {-0.07f, -0.046f},
          {-0.275f, -0.11f}},
         0.042f, paint);
    ButtPad(-0.275f, {-0.112f, 0.007f});
    Trigger(0.004f);
    // Replaces both hands and the hip position, so a gun that needs others must set them after
    // this call.
    model.rightHand = {{0.002f, -0.018f, -0.006f}, Quaternion::Euler(20, -8, 0)};
    model.leftHand = Cradling({0, 0.032f, 0.29f});
    model.hip = {0.14f, -0.155f, 0.3f};
}

void Gunsmith::ButtPad(float z, Extent y) {
    // The pad is 14 mm thick, and 2 mm of it reach into the stock to hide the seam.
    Block({z - 0.012f, z + 0.002f}, y, 0.042f, palette::RUBBER);
}

void Gunsmith::Rail(Extent z, float y) {
    model.body.Box({0, y + 0.002f, z.Middle()}, {0.016f, 0.006f, z.Length()}, BLUED);
    // One tooth for about 18 mm of rail: 0.17 / 0.018 is 9.4 and gives 9 teeth. A rail shorter
    // than 9 mm rounds to none.
    Slots(z, {y + 0.003f, y + 0.008f}, 0.021f, RoundToInt(z.Length() / 0.018f), METAL);
}

void Gunsmith::Bipod(float z, float y) {
    Block({z - 0.014f, z + 0.014f}, {y - 0.014f, y + 0.012f}, 0.04f, BLUED);
    model.body.MirrorX([&] {
        // Built for the right leg; MirrorX adds the left. A bipod at z 0.535 has its feet at
        // 0.725.
        const Vector3 foot(0.028f, y - 0.02f, z + 0.19f);
        model.body.Cylinder({0.016f, y - 0.006f, z}, foot, 0.0055f, METAL, 6);
        model.body.Box(foot, {0.016f, 0.02f, 0.012f}, POLYMER);
    });
}

void Gunsmith::Magazine(Vector2 top, float depth, float length, float curve, Paint paint) {
    constexpr int SEGMENTS = 4;
    // `across` runs from -1 at the back to 1 at the front, `along` from 0 at the gun to 1 at the floor plate.
    const auto point = [&](float across, float along) {
        // The middle line is a parabola: it drops evenly but bends forward with the square of
        // `along`. With a length of 0.185 and a curve of 0.075, it has moved 19 mm forward halfway
        // down and 75 mm at the end.
        const Vector2 spine = top + Vector2(curve * along * along, -length * along);
        // Steps sideways at a right angle to the middle line, so the depth stays the same round
        // the bend. Using the absolute length and moving its sign to the other term keeps 1 at the
        // front even when a negative length sends the magazine upwards. The length must not be 0,
        // as the line would have no direction at the top.
        return spine + Vector2(std::abs(length), Sign(length) * 2 * curve * along).Normalized() * (across * depth / 2);
    };
    const auto strip = [&](Extent across, Extent along) {
        MeshBuilder::Outline side;
        for (int i = 0; i <= SEGMENTS; ++i)
            side.push_back(point(across.from, Lerp(along.from, along.to, 1.0f * i / SEGMENTS)));
        // Goes back along the other edge in reverse order, so the ten points form one loop that
        // doesn't cross itself. The factor 1.0f keeps the division out of integers, where i /
        // SEGMENTS would be 0 until the last step.
        for (int i = SEGMENTS; i >= 0; --i)
            side.push_back(point(across.to, Lerp(along.from, along.to, 1.0f * i / SEGMENTS)));
        return side;
    };
    model.magazine.PrismX(strip({-1, 1}, {0, 1}), -0.013f, 0.013f, paint, 0.003f);
    // The ribs stand 1.5 mm out of the sides and stop at 0.92, short of the floor plate that
    // begins at 0.96.
    for (const Extent rib : {Extent{-0.55f, -0.3f}, Extent{0.3f, 0.55f}})
        model.magazine.PrismX(strip(rib, {0.2f, 0.92f}), -0.0145f, 0.0145f, paint.color.Shaded(0.78f));
    model.magazine.PrismX({point(-1.08f, 0.96f), point(1.08f, 0.96f), point(1.08f, 1.02f), point(-1.08f, 1.02f)},
                          -0.015f, 0.015f, BLUED);
    const Vector2 hold = point(0, 0.65f);
    // Side views are (z, y), so the two coordinates change places here. Just the position is set;
    // the hand's rotation stays as it was.
    model.magazineHand.position = {0, hold.y, hold.x};
}

void Gunsmith::Clip(float z) {
    for (int round = 0; round < 4; ++round) {
        // Rounds are 10 mm thick and 10 mm apart, so they touch as a stack from y 0.028 to 0.058,
        // below the hand at 0.075.
        model.magazine.Lathe({0, 0.028f + 0.01f * static_cast<float>(round), z - 0.035f}, Vector3::FORWARD,
                             {{0.005f, 0}, {0.005f, 0.045f}, {0.003f, 0.052f}, {0, 0.072f}}, BRASS, 6);
    }
    model.magazineHand = {{-0.02f, 0.075f, z - 0.02f}, Quaternion::Euler(0, 50, -50)};
    model.magazineOut = {0, 0.09f, 0};
}

void Gunsmith::TurnBolt(float z, float y) {
    // Used for the end of the stem, the ball and the action's handle alike, so the hand stays on
    // the knob if it is moved.
    const Vector3 knob(0.052f, y - 0.016f, z - 0.006f);
    model.action.Cylinder({0, y, z - 0.03f}, {0, y, z + 0.1f}, 0.0105f, BRIGHT, 8);
    model.action.Cone({0, y, z - 0.045f}, {0, y, z - 0.02f}, 0.008f, 0.013f, BLUED, 8);
    model.action.Cylinder({0, y, z}, knob, 0.004f, BRIGHT, 6);
    model.action.Sphere(knob, 0.011f, BLUED);
    model.actionHandle = knob;
    model.ejector = {0.015f, y + 0.01f, z + 0.07f};
}

void Gunsmith::CockingHandle(float z, float y, float halfWidth) {
    // The slot reaches from 10 mm ahead of the handle to 10 mm behind the end of its rearward
    // travel. Set `actionTravel` before this call, or the slot won't match it.
    model.body.Box({0, y, z - model.actionTravel / 2}, {2 * halfWidth + 0.001f, 0.006f, model.actionTravel + 0.02f},
                   HOLLOW);
    model.actionHandle = {-halfWidth - 0.018f, y, z};
    model.action.Cone({0, y, z}, model.actionHandle, 0.004f, 0.0065f, BRIGHT, 6);
}

void Gunsmith::NotchSight(float z, float base) {
    // A little low and wide, so that the front post stands clear of it.
    const float top = model.eye.y - 0.002f;
    // The floor is 11 mm below the eye and must lie above `base`. For an eye at 0.134 the top is
    // at 0.132 and the floor at 0.123.
    const float floor = top - 0.009f;
    // Shifts everything inside to the sight line, including the Slab, which would otherwise stand
    // at x = 0.
    model.body.At({model.eye.x, 0, 0}, [&] {
        model.body.PrismZ({{-0.014f, base - 0.003f},
                           {-0.014f, floor},
                           {-0.011f, top},
                           {-0.008f, top},
                           {-0.006f, floor},
                           {0.006f, floor},
                           {0.008f, top},
                           {0.011f, top},
                           {0.014f, floor},
                           {0.014f, base - 0.003f}},
                          z, z + 0.005f, BLUED);
        Slab({{z, base - 0.003f}, {z, floor - 0.001f}, {z + 0.045f, base - 0.003f}}, 0.018f, METAL);
    });
}

void Gunsmith::PeepSight(float z, float base) {
    constexpr float OUTER = 0.0115f;
    Ring(model.body, OnSightLine(z), 0.0085f, OUTER, 0.004f, BLUED);
    // The foot reaches 2 mm into the ring but not into its hole, as the ring's wall is 3 mm thick.
    // An eye at 0.122 over a base of 0.09 gives a height of 22.5 mm.
    model.body.TaperedBox({model.eye.x, base, z + 0.002f}, {0.026f, 0.024f}, {0.008f, 0.005f},
                          model.eye.y - base - OUTER + 0.002f, METAL);
}

void Gunsmith::PostSight(float z, float base) {
    constexpr float POST = 0.024f;
    constexpr float BEAD = 0.005f;
    const Vector3 tip = OnSightLine(z);
    const Vector3 foot = tip - Vector3::UP * POST;
    model.body.TaperedBox(tip.WithY(base), {0.014f, 0.03f}, {0.01f, 0.016f}, Max(foot.y - base, 0.001f), BLUED);
    // The blade starts at the lower of foot and base. On a low base it runs up through the wide
    // pedestal; when the base is less than 24 mm below the eye, it starts beneath the base and the
    // pedestal shrinks to 1 mm.
    model.body.TaperedBox(foot.WithY(Min(foot.y, base)), {0.008f, 0.016f}, {BEAD, BEAD}, tip.y - Min(foot.y, base),
                          BLUED);
    // The bead's top is level with the tip, and it stands 1 mm out of the post towards the eye.
    model.body.Box(tip + Vector3(0, -BEAD / 2, -BEAD / 2), {BEAD, BEAD, 0.002f}, Glowing(Color::Hex(0xff9a2e)));
}

void Gunsmith::ReflexSight(float z, float base, float windowWidth) {
    constexpr float WALL = 0.0028f;
    constexpr float CORNER = 0.008f;
    const float half = windowWidth / 2;
    // The window is 33 mm high around the eye. `base` has to lie below this sill, since the
    // housing fills the space between them.
    const float sill = model.eye.y - 0.016f;
    const float top = model.eye.y + 0.017f;
    Block({z - 0.045f, z + 0.025f}, {base, sill}, windowWidth + 2 * WALL, POLYMER);
    // One open arch: up and over along the outside, then back along the inside. Its ends go one
    // wall's thickness below the sill, where the housing closes the frame. The half-wall offsets
    // keep the cut corners about as thick as the sides.
    model.body.PrismZ({{-half - WALL, sill - WALL},
                       {-half - WALL, top - CORNER + WALL / 2},
                       {-half + CORNER - WALL / 2, top + WALL},
                       {half - CORNER + WALL / 2, top + WALL},
                       {half + WALL, top - CORNER + WALL / 2},
                       {half + WALL, sill - WALL},
                       {half, sill - WALL},
                       {half, top - CORNER},
                       {half - CORNER, top},
                       {-half + CORNER, top},
                       {-half, top - CORNER},
                       {-half, sill - WALL}},
                      z, z + 0.02f, BLUED);
    model.body.Cylinder({-half - 0.009f, (base + sill) / 2, z - 0.02f}, {0, (base + sill) / 2, z - 0.02f}, 0.006f,
                        METAL, 8);
    model.body.Sphere(OnSightLine(z + 0.01f), 0.0013f, Glowing(Color::Hex(0xff3020)), 6);
}

void Gunsmith::Telescope(Extent z, float base, float radius, Paint paint) {
    const float length = z.Length();
    const float tube = radius * 0.58f;
    const float eyepiece = radius * 0.82f;
    const float y = model.eye.y;
    // Expects an eye at x = 0, because the lenses and mounts are centred on the gun while this
    // body follows the sight line. The first two points form a shallow recess for the rear lens.
    model.body.Lathe(OnSightLine(z.from), Vector3::FORWARD,
                     {{eyepiece * 0.8f, 0.004f},
                      {eyepiece * 0.85f, 0},
                      {eyepiece, 0},
                      {eyepiece, length * 0.16f},
                      {tube, length * 0.26f},
                      {tube, length * 0.66f},
                      {radius, length * 0.82f},
                      {radius, length}},
                     paint, 12);
    Tube({z.from + 0.002f, z.from + 0.005f}, y, eyepiece * 0.8f, LENS);
    Tube({z.to, z.to + 0.001f}, y, radius * 0.85f, LENS);
    const Vector3 turrets = OnSightLine(z.from + length * 0.46f);
    model.body.Cylinder(turrets, turrets + Vector3::UP * (tube + 0.014f), 0.01f, METAL, 8);
    model.body.Cylinder(turrets - Vector3::RIGHT * (tube + 0.012f), turrets + Vector3::RIGHT * (tube + 0.012f), 0.009f,
                        METAL, 8);
    // The mounts grip the straight tube, which lasts from 26% to 66% of the length. Being 14 mm
    // long, they stay on it if the telescope is longer than about 0.12 m.
    for (const float share : {0.32f, 0.6f}) {
        const Extent mount{z.from + length * share - 0.007f, z.from + length * share + 0.007f};
        Tube(mount, y, tube + 0.003f, METAL);
        Block(mount, {base - 0.002f, y}, 0.02f, METAL);
    }
}

}  // namespace anvil
