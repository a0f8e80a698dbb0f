#include "content/kit/palette.h"
#include "content/props/props.h"

namespace anvil::props {
namespace {

/// Paving lies this far above level ground: clear of it when seen from the air, yet no step for a wheel.
constexpr float PAVING = 0.06f;

// The box is 0.05 thick and centred on the paved surface, so half of it is buried and the paint
// stands 0.025 proud, at 0.085. Paint level with the surface would flicker against it.
void Marking(MeshBuilder& model, Vector2 center, Vector2 size, Color paint = palette::WHITE) {
    model.Box({center.x, PAVING, center.y}, {size.x, 0.05f, size.y}, paint);
}

}  // namespace

Prop Tent(Color cloth) {
    PropBuilder tent;
    tent.Shell([&](MeshBuilder& shell) {
        shell.PrismZ({{-2.5f, -0.6f}, {-2.2f, 1.8f}, {0, 3.1f}, {2.2f, 1.8f}, {2.5f, -0.6f}}, -3.2f, 3.2f, cloth);
    });
    tent.PrismZ({{-2.45f, 1.7f}, {0, 3.25f}, {2.45f, 1.7f}, {0, 3.05f}}, -3.5f, 3.5f, cloth.Shaded(0.88f));
    tent.PrismZ({{-0.9f, 0}, {0, 2.3f}, {0.9f, 0}}, 3.1f, 3.25f, palette::BLACK);
    return tent.Finish();
}

Prop MarketStall(Color awning) {
    PropBuilder stall;
    stall.MakePiercable();
    stall.Wall({}, {3, 1.2f}, 0.95f, palette::WOOD);
    stall.MirrorX([&] {
        for (const float z : {-0.55f, 0.55f}) stall.Box({1.45f, 1.3f, z}, {0.1f, 2.7f, 0.1f}, palette::WOOD_DARK);
    });
    stall.At({0, 2.6f, 0.3f}, {12, 0, 0}, [&] {
        // Five stripes of 0.7 cover a width of 3.5. A negative odd stripe leaves -1 as its
        // remainder, not 1, so the colour test compares with 0.
        for (int stripe = -2; stripe <= 2; ++stripe)
            stall.Box({0.7f * static_cast<float>(stripe), 0, 0}, {0.7f, 0.06f, 2.4f},
                      stripe % 2 == 0 ? awning : palette::WHITE);
    });
    stall.Lump({-0.8f, 1, 0}, {0.45f, 0.2f, 0.4f}, palette::FIRE, 1);
    stall.Lump({0.6f, 1, 0}, {0.5f, 0.2f, 0.4f}, palette::LEAF_LIGHT, 2);
    return stall.Finish();
}

Prop WatchTower() {
    constexpr float DECK = 6;
    PropBuilder tower;
    tower.MakePiercable();
    for (const float x : {-1.4f, 1.4f}) {
        for (const float z : {-1.4f, 1.4f}) tower.Wall({x, z}, {0.26f, 0.26f}, DECK + 2.6f, palette::WOOD_DARK);
        // `x` also serves as a depth, so the two passes give each of the four sides one brace: at
        // 1.4 the first climbs the side face from z -1.4 to 1.4, and the second crosses the face
        // at z 1.4.
        tower.Beam({x, 0.4f, -x}, {x, DECK - 0.5f, x}, {0.12f, 0.16f}, palette::WOOD);
        tower.Beam({x, 0.4f, x}, {-x, DECK - 0.5f, x}, {0.12f, 0.16f}, palette::WOOD);
    }
    tower.Obstacle({0, 0.9f, 0}, {2.8f, 1.8f, 2.8f});
    tower.Box({0, 0.4f, 0}, {2.7f, 2.6f, 2.7f}, palette::WOOD.Shaded(0.85f));
    tower.Block({0, DECK + 0.4f, 0}, {3.4f, 1.3f, 3.4f}, palette::WOOD);
    tower.TaperedBox({0, DECK + 2.6f, 0}, {4.2f, 4.2f}, {0.2f, 0.2f}, 1.1f, palette::OLIVE_DARK);
    tower.Box({0, DECK + 2.4f, 0}, {0.35f, 0.3f, 0.35f}, Glowing(palette::LAMP));
    return tower.Finish();
}

Prop LampPost() {
    PropBuilder post;
    post.Obstacle({0, 2.3f, 0}, {0.18f, 5, 0.18f});
    post.Cone({0, -0.5f, 0}, {0, 5, 0}, 0.11f, 0.06f, palette::GUNMETAL, 5);
    post.Beam({0, 4.9f, 0}, {0, 5.2f, 1.2f}, {0.08f, 0.08f}, palette::GUNMETAL);
    post.TaperedBox({0, 5.1f, 1.2f}, {0.6f, 0.6f}, {0.15f, 0.15f}, 0.22f, palette::GUNMETAL);
    post.Essential([&] { post.Box({0, 5, 1.2f}, {0.34f, 0.2f, 0.34f}, Glowing(palette::LAMP)); });
    post.SetLamp({0, 4.6f, 1.2f});
    return post.Finish();
}

Prop Fence(float length) {
    PropBuilder fence;
    fence.MakePiercable();
    fence.Obstacle({0, 0.3f, 0}, {length, 1.5f, 0.14f});
    // The extra 0.1 keeps the last post despite rounding: a length of 4 gives posts at -2, 0 and
    // 2. A length of 5 gives -2.5, -0.5 and 1.5, and the rails run on to 2.5 without a post.
    for (float x = -length / 2; x < length / 2 + 0.1f; x += 2)
        fence.Box({x, 0.2f, 0}, {0.16f, 2, 0.16f}, palette::WOOD_DARK);
    for (const float y : {0.25f, 0.6f, 0.95f}) fence.Box({0, y, 0}, {length, 0.2f, 0.06f}, palette::WOOD);
    return fence.Finish();
}

Prop TankTrap() {
    PropBuilder trap;
    trap.Obstacle({0, 0.4f, 0}, {0.7f, 1.2f, 0.7f});
    for (const float yaw : {0.0f, 120.0f, 240.0f})
        trap.At({}, {0, yaw, 0}, [&] {
            // The beam crosses the upright axis at a height of about 0.62, so the three turned
            // copies meet in one point.
            trap.Beam({0, -0.2f, -0.9f}, {0, 1.3f, 0.75f}, {0.16f, 0.16f}, palette::RUST);
        });
    return trap.Finish();
}

Prop Well() {
    PropBuilder well;
    well.Shell([](MeshBuilder& shell) { shell.Cylinder({0, -0.5f, 0}, {0, 1, 0}, 1.2f, palette::ROCK); });
    // The well is not hollow: the water is a disc 0.02 above the top of the rock, which would
    // otherwise hide it.
    well.Cylinder({}, {0, 1.02f, 0}, 0.9f, Glossy(palette::GLASS));
    well.MirrorX([&] { well.Box({1.05f, 1.7f, 0}, {0.14f, 1.6f, 0.14f}, palette::WOOD_DARK); });
    well.PrismX({{-1.1f, 2.4f}, {0, 3.1f}, {1.1f, 2.4f}}, -1.4f, 1.4f, palette::ROOF_TILE);
    return well.Finish();
}

Prop Pier(float length) {
    constexpr float WIDTH = 5;
    PropBuilder pier;
    // The pier starts at z 0 and runs forward instead of being centred on the origin. The top of
    // the deck is at height 0.
    pier.Obstacle({0, -0.2f, length / 2}, {WIDTH, 0.4f, length});
    pier.Mottled(0.08f, [&] {
        for (float z = 1; z < length; z += 2) pier.Box({0, -0.12f, z}, {WIDTH, 0.24f, 1.94f}, palette::WOOD);
    });
    // Close enough together that no boat slips between them and under the deck.
    constexpr float PILE_SPACING = 2;
    constexpr float PILE_RADIUS = 0.2f;
    constexpr float PILE_FOOT = -7;
    constexpr float PILE_TOP = 0.6f;
    for (float z = 1; z < length; z += PILE_SPACING) {
        for (const float x : {-WIDTH / 2, WIDTH / 2}) {
            pier.Obstacle({x, (PILE_FOOT + PILE_TOP) / 2, z}, {2 * PILE_RADIUS, PILE_TOP - PILE_FOOT, 2 * PILE_RADIUS});
            pier.Cylinder({x, PILE_FOOT, z}, {x, PILE_TOP, z}, PILE_RADIUS, palette::WOOD_DARK, 5);
        }
    }
    return pier.Finish();
}

MeshPtr Paving(Color stone) {
    constexpr int COURSES = 4;
    constexpr float FIRST_RADIUS = 1;
    constexpr float COURSE_WIDTH = 1.6f;
    constexpr float JOINT = 0.09f;
    constexpr float HEIGHT = 0.03f;
    MeshBuilder paving;
    paving.Mottled(0.1f, [&] {
        for (int course = 0; course < COURSES; ++course) {
            const float inner = FIRST_RADIUS + COURSE_WIDTH * static_cast<float>(course);
            const float outer = inner + COURSE_WIDTH - JOINT;
            const int stones = 8 + 5 * course;
            // Each course is a regular polygon, and a radius times this slope is half a side at
            // that distance. With 8 stones the slope is 0.414, so at radius 1 half a side is
            // 0.414, or 0.369 once half a joint is taken off.
            const float slope = std::tan(PI / static_cast<float>(stones));
            const auto corner = [&](float side, float radius) {
                return Vector3(side * (radius * slope - JOINT / 2), HEIGHT, radius);
            };
            // The courses hold 8, 13, 18 and 23 stones. In the last one the remainder is 1 for
            // stones 1, 6, 8, 13, 15, 20 and 22, which leaves 16.
            for (int index = 0; index < stones; ++index) {
                // The outermost course has lost some of its stones.
                if (course == COURSES - 1 && index * index % 7 == 1) continue;
                paving.At({}, {0, 360 * (static_cast<float>(index) + 0.5f) / static_cast<float>(stones), 0}, [&] {
                    paving.Quad(corner(-1, inner), corner(-1, outer), corner(1, outer), corner(1, inner), stone);
                });
            }
        }
    });
    return paving.Build();
}

Prop Helipad() {
    PropBuilder pad;
    pad.Cylinder({0, -0.5f, 0}, {0, PAVING, 0}, 7, palette::ASPHALT, 12);
    pad.Lathe({0, PAVING, 0}, Vector3::UP, {{5.6f, 0}, {6.1f, 0}, {6.1f, 0.025f}, {5.6f, 0.025f}, {5.6f, 0}},
              palette::SIGNAL_YELLOW, 12);
    pad.MirrorX([&] { Marking(pad, {1.5f, 0}, {0.7f, 5}); });
    Marking(pad, {}, {2.3f, 0.7f});
    return pad.Finish();
}

Prop RunwayStretch(float length) {
    PropBuilder runway;
    runway.Box({0, PAVING - 0.3f, 0}, {14, 0.6f, length}, palette::ASPHALT);
    // Half the length is painted: stretches of 20 laid end to end show dashes of 10 with gaps of
    // 10, while the edge lines run through.
    Marking(runway, {}, {0.5f, length / 2});
    runway.MirrorX([&] { Marking(runway, {6.2f, 0}, {0.3f, length}); });
    return runway.Finish();
}

}  // namespace anvil::props
