/*
 * Assembles pieces of cover from simple solids. Each public function fills a local PropBuilder and
 * ends with Finish, so calls share no state. Two things are gathered side by side: the shapes that
 * are drawn, and the obstacle boxes. Wall and Block add both at once, while Obstacle adds a box
 * alone, so resizing a prop whose obstacle is given separately means changing both.
 */
#include "content/kit/palette.h"
#include "content/props/props.h"

namespace anvil::props {
namespace {

/// Between the eyes of a crouching soldier and the muzzle of a standing one.
constexpr float LOW_COVER = 1.1f;

// `base` is the middle of the underside, so the block's centre lies half a size above it. The trim
// is measured in crate sizes and scales along: the bands at 0.44 are 0.14 high and end at 0.51,
// just past the block's own face at 0.5.
void Crate(PropBuilder& stack, Vector3 base, float size) {
    const Vector3 center = base + Vector3::UP * (size / 2);
    stack.Block(center, Vector3::ONE * size, palette::WOOD);
    for (const float edge : {-0.44f, 0.44f})
        stack.Box(center + Vector3::UP * (edge * size), Vector3(1.05f, 0.14f, 1.05f) * size, palette::WOOD_DARK);
    stack.Beam(center - Vector3(0.42f, 0.4f, 0) * size, center + Vector3(0.42f, 0.4f, 0) * size,
               Vector2(1.04f, 0.12f) * size, palette::WOOD_DARK);
}

}  // namespace

Prop LowWall(float length, Color stone) {
    PropBuilder wall;
    // With LOW_COVER at 1.1 the wall stops at 1.0 and the coping fills 0.99 to 1.11, overlapping
    // it slightly so that no gap shows. The posts are centred on the ends, which makes the whole
    // prop 0.75 longer than `length`.
    wall.Wall({}, {length, 0.55f}, LOW_COVER - 0.1f, stone);
    wall.Box({0, LOW_COVER - 0.05f, 0}, {length, 0.12f, 0.68f}, stone.Shaded(1.12f));
    for (const float end : {-0.5f, 0.5f})
        wall.Wall({end * length, 0}, {0.75f, 0.75f}, LOW_COVER + 0.15f, stone.Shaded(0.9f));
    return wall.Finish();
}

Prop Rampart(float length, Color stone) {
    constexpr float HEIGHT = 3.8f;
    PropBuilder wall;
    wall.Wall({}, {length, 1.4f}, HEIGHT, stone);
    wall.Box({0, -0.1f, 0}, {length + 0.2f, 1.8f, 1.6f}, stone.Shaded(0.85f));
    wall.Mottled(0.06f, [&] {
        // Starts 0.15 in from the end. A length of 12 puts blocks at -5.2, -2.8, -0.4, 2 and 4.4.
        // The limit keeps the last one from overhanging by more than 0.15, and a length of 1.3 or
        // less gets none.
        for (float x = 0.8f - length / 2; x < length / 2 - 0.5f; x += 2.4f)
            wall.Box({x, HEIGHT + 0.4f, 0}, {1.3f, 0.8f, 1.4f}, stone);
    });
    return wall.Finish();
}

Prop Sandbags() {
    constexpr float LENGTH = 4;
    constexpr int ROWS = 4;
    constexpr float BAG = LOW_COVER / ROWS;
    PropBuilder wall;
    wall.Obstacle({0, LOW_COVER / 2 - 0.25f, 0}, {LENGTH, LOW_COVER + 0.5f, 0.6f});
    // The core stands in for the bags from afar.
    wall.Box({0, LOW_COVER / 2 - 0.33f, 0}, {LENGTH - 0.3f, LOW_COVER + 0.5f, 0.42f}, palette::KHAKI.Shaded(0.8f));
    for (int row = 0; row < ROWS; ++row) {
        // Rows alternate five bags of 0.8 and four of 1.0, both filling the length of 4, so the
        // joints at 0.4 and 1.2 in one row never sit above those at 0 and 1 in the next.
        const int bags = 5 - row % 2;
        const float span = LENGTH / static_cast<float>(bags);
        for (int bag = 0; bag < bags; ++bag) {
            const Vector3 center((static_cast<float>(bag) + 0.5f) * span - LENGTH / 2,
                                 (static_cast<float>(row) + 0.5f) * BAG, 0);
            const Color cloth = palette::KHAKI.Shaded(0.92f + 0.05f * static_cast<float>((bag * 3 + row * 2) % 4));
            wall.PrismX({{-0.34f, center.y},
                         {-0.22f, center.y + BAG / 2},
                         {0.22f, center.y + BAG / 2},
                         {0.34f, center.y},
                         {0.22f, center.y - BAG / 2},
                         {-0.22f, center.y - BAG / 2}},
                        center.x - span * 0.48f, center.x + span * 0.48f, cloth);
        }
    }
    return wall.Finish();
}

Prop Barrier() {
    PropBuilder barrier;
    barrier.Obstacle({0, LOW_COVER / 2 - 0.25f, 0}, {3.2f, LOW_COVER + 0.5f, 0.5f});
    barrier.PrismX({{-0.42f, -0.5f},
                    {-0.42f, 0.2f},
                    {-0.18f, 0.45f},
                    {-0.14f, LOW_COVER},
                    {0.14f, LOW_COVER},
                    {0.18f, 0.45f},
                    {0.42f, 0.2f},
                    {0.42f, -0.5f}},
                   -1.6f, 1.6f, palette::CONCRETE);
    for (const float x : {-1.0f, 0.0f, 1.0f}) barrier.Box({x, 0.82f, 0}, {0.5f, 0.25f, 0.37f}, palette::SIGNAL_YELLOW);
    return barrier.Finish();
}

Prop Crates() {
    PropBuilder stack;
    Crate(stack, {-0.65f, -0.1f, 0}, 1.25f);
    Crate(stack, {0.68f, -0.1f, 0.1f}, 1.2f);
    // Stands exactly on the first crate, whose top is at -0.1 plus 1.25, or 1.15.
    Crate(stack, {-0.6f, 1.15f, 0}, 0.95f);
    return stack.Finish();
}

Prop Barrels(Color paint) {
    PropBuilder group;
    group.Obstacle({0, 0.4f, 0.15f}, {1.4f, 1.3f, 1.2f});
    for (const Vector3 foot : {Vector3(-0.38f, 0, -0.1f), Vector3(0.38f, 0, -0.12f), Vector3(0, 0, 0.52f)}) {
        group.Cylinder(foot + Vector3::DOWN * 0.3f, foot + Vector3::UP * 1.05f, 0.35f, paint);
        group.Cylinder(foot + Vector3::UP * 0.45f, foot + Vector3::UP * 0.68f, 0.365f, palette::WHITE);
    }
    return group.Finish();
}

Prop Container(Color paint) {
    PropBuilder box;
    box.Block({0, 1.15f, 0}, {6.1f, 2.9f, 2.4f}, paint);
    // The limit lies 0.1 beyond the last rib at 2.4, so rounding in the repeated addition cannot
    // drop it.
    for (float x = -2.4f; x < 2.5f; x += 0.8f) box.Box({x, 1.3f, 0}, {0.3f, 2.3f, 2.5f}, paint.Shaded(0.88f));
    for (const float z : {-0.3f, 0.3f}) box.Box({0, 1.3f, z}, {6.2f, 2.4f, 0.07f}, palette::STEEL);
    return box.Finish();
}

Prop HayBales() {
    constexpr Color STRAW = Color::Hex(0xdcbd62);
    PropBuilder bales;
    bales.Obstacle({0, 0.4f, 0}, {2.7f, 1.6f, 1.2f});
    for (const float x : {-0.7f, 0.7f}) {
        bales.Cylinder({x - 0.65f, 0.55f, 0}, {x + 0.65f, 0.55f, 0}, 0.7f, STRAW);
        bales.Cylinder({x - 0.08f, 0.55f, 0}, {x + 0.08f, 0.55f, 0}, 0.72f, STRAW.Shaded(0.75f));
    }
    return bales.Finish();
}

Prop LogPile() {
    PropBuilder pile;
    pile.Obstacle({0, 0.35f, 0}, {4, 1.4f, 1.3f});
    // Each pair is depth and height: three logs below, two resting in the hollows above.
    for (const Vector2 end : {Vector2(-0.55f, 0.2f), {0, 0.2f}, {0.55f, 0.2f}, {-0.28f, 0.7f}, {0.28f, 0.7f}}) {
        pile.Cylinder({-2, end.y, end.x}, {2, end.y, end.x}, 0.32f, palette::BARK, 6);
        // Thinner than the log but 0.03 longer at each end, so it shows only as the cut face.
        pile.Cylinder({-2.03f, end.y, end.x}, {2.03f, end.y, end.x}, 0.25f, palette::SAND_DARK, 6);
    }
    return pile.Finish();
}

Prop BurntTruck() {
    PropBuilder truck;
    truck.Obstacle({0, 0.6f, 0}, {2.3f, 1.6f, 6});
    // A second box for the cab alone leaves the space above the bed open from 1.4 upwards.
    truck.Obstacle({0, 1.8f, 1.2f}, {2.2f, 1, 1.4f});
    truck.Mottled(0.15f, [&] {
        truck.PrismX({{0.4f, 0.4f}, {0.4f, 2.3f}, {1.6f, 2.3f}, {2, 1.5f}, {3, 1.35f}, {3, 0.4f}}, -1.1f, 1.1f,
                     palette::RUST);
        truck.Box({0, 0.95f, -1.4f}, {2.3f, 0.9f, 3.3f}, palette::GUNMETAL);
    });
    truck.Box({0, 1.85f, 1.22f}, {2.24f, 0.55f, 1.2f}, palette::BLACK);
    truck.MirrorX([&] {
        for (const float z : {-1.9f, 2.1f}) truck.Cylinder({0.85f, 0.3f, z}, {1.22f, 0.3f, z}, 0.5f, palette::RUBBER);
        for (const float z : {-2.8f, -1.5f, -0.2f}) {
            // Half a hoop: the next beam ends at x 0, where its mirrored half meets it.
            truck.Beam({1.1f, 1.3f, z}, {1, 2.4f, z}, {0.07f, 0.07f}, palette::BLACK);
            truck.Beam({1, 2.4f, z}, {0, 2.6f, z}, {0.07f, 0.07f}, palette::BLACK);
        }
    });
    return truck.Finish();
}

Prop Column(float height) {
    constexpr float WHOLE = 6;
    PropBuilder column;
    column.Wall({}, {1.7f, 1.7f}, 0.9f, palette::SAND_DARK);
    column.Obstacle({0, height / 2, 0}, {1.1f, height, 1.1f});
    column.Cone({}, {0, height, 0}, 0.68f, 0.56f, palette::PLASTER);
    // A column shorter than 6 ends bare, without a capital.
    if (height >= WHOLE) column.TaperedBox({0, height, 0}, {1.1f, 1.1f}, {1.8f, 1.8f}, 0.7f, palette::SAND_DARK);
    return column.Finish();
}

}  // namespace anvil::props
