/*
 * Builds houses, ruins, halls and a bunker from simple shapes around an origin at ground level,
 * with the front facing +z. Each prop function fills a PropBuilder with walls, roofs and other
 * solid parts, and returns what `Finish` makes of it. Doors, windows and trim are mostly flat
 * patches laid over the walls. For these, helpers turn the model to each wall in turn and work out
 * where the openings go, so a patch is always written as if its wall faced +z.
 */
#include "content/kit/palette.h"
#include "content/props/props.h"

namespace anvil::props {
namespace {

constexpr float STOREY = 3;
// The least width of wall per window: a wall 10 wide gets 3.
constexpr float WINDOW_SPACING = 2.8f;
constexpr Color LAMPLIGHT = Color::Hex(0xffc566);
constexpr Color SHADOW = Color::Hex(0x34302e);

/// A flat patch on a wall that lies in the plane z = 0 and faces +z. `layer` keeps patches on top of each other apart.
void Patch(MeshBuilder& model, Vector2 center, Vector2 size, Paint paint, float layer = 1) {
    const Vector2 low = center - size / 2;
    const Vector2 high = center + size / 2;
    // Each layer stands 0.035 further out, so that patches do not flicker through each other. A
    // patch that covers another needs the higher layer.
    const float z = 0.035f * layer;
    // The order of the corners decides which side is visible. Reversed, the patch would face into
    // the wall.
    model.Quad({high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}, {low.x, low.y, z}, paint);
}

/// Calls `facade(width, isFront)` for each of the four walls, placed for `Patch`.
void EachFacade(MeshBuilder& model, Vector2 footprint, const std::function<void(float, bool)>& facade) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Front and back are as wide as the footprint's x and stand half its y away from the
        // centre; the sides swap the two. For 8 by 6, the front is 8 wide at a distance of 3 and a
        // side is 6 wide at a distance of 4.
        const bool alongX = yaw == 0 || yaw == 180;
        const Vector3 center = Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, (alongX ? footprint.y : footprint.x) / 2);
        model.At(center, {0, yaw, 0}, [&] { facade(alongX ? footprint.x : footprint.y, yaw == 0); });
    }
}

/// Calls `opening(center, isDoor)` for rows of windows on all four walls, and a door in the middle of the front.
void EachOpening(MeshBuilder& model, Vector2 footprint, int storeys,
                 const std::function<void(Vector2, bool)>& opening) {
    EachFacade(model, footprint, [&](float width, bool isFront) {
        // A wall narrower than the spacing still gets one opening, so the front always has a place
        // for the door.
        const int bays = std::max(1, FloorToInt(width / WINDOW_SPACING));
        for (int storey = 0; storey < storeys; ++storey) {
            for (int bay = 0; bay < bays; ++bay) {
                // Centres each opening in an equal share of the wall: 3 bays across 10 lie at
                // about -3.33, 0 and 3.33.
                const float x = width * ((static_cast<float>(bay) + 0.5f) / static_cast<float>(bays) - 0.5f);
                // An even number of bays has no middle one, so the door goes just past it: with 4
                // bays across 12 it takes bay 2, at x = 1.5.
                opening({x, static_cast<float>(storey) * STOREY + 1.75f}, isFront && storey == 0 && bay == bays / 2);
            }
        }
    });
}

/// The door, and whatever `window` draws for each window. By night some show a light as large as `pane`.
void Openings(PropBuilder& house, Vector2 footprint, int storeys, Vector2 pane,
              const std::function<void(Vector2)>& window) {
    EachOpening(house, footprint, storeys, [&](Vector2 at, bool isDoor) {
        if (!isDoor) return window(at);
        // Takes just x from the opening, since a door stands lower than a window. Frame and leaf
        // both start at -0.15, so the frame shows at the sides and the top. Layers 2 and 3 also
        // bring them out past the plinths, which stand 0.05 proud of the wall.
        Patch(house, {at.x, 1.1f}, {1.5f, 2.5f}, palette::CONCRETE, 2);
        Patch(house, {at.x, 1}, {1.15f, 2.3f}, palette::WOOD_DARK, 3);
    });
    // A second pass with the same footprint and storeys visits the same places, but goes into a
    // mesh of its own, so that the lights stay separate from the house.
    MeshBuilder lights;
    // Counts of 1 and 3 in every five are lit. The door is counted as well, but gets no light.
    int count = 0;
    EachOpening(lights, footprint, storeys, [&](Vector2 at, bool isDoor) {
        // Two in five, so that they form no columns.
        if (++count % 5 % 2 == 0 || isDoor) return;
        // Layer 4 lies above everything the callers draw for a window, which goes up to layer 3.
        lights.Essential([&] { Patch(lights, at, pane, Glowing(LAMPLIGHT, 0.9f), 4); });
    });
    house.SetLitWindows(lights.Build());
}

/// With its ridge along x.
void GableRoof(PropBuilder& building, Vector2 footprint, float eaves, float rise, Paint gable, Paint roof) {
    constexpr float OVERHANG = 0.45f;
    constexpr float THICKNESS = 0.25f;
    const Vector2 half = footprint / 2;
    const float edge = half.y + OVERHANG;
    // Carries the slope on past the wall, so that the roof stays straight down to its edge. With
    // the barn's eaves at 4.8, rise of 4 and half depth of 5, it ends at 4.8 - 4 * 0.45 / 5 =
    // 4.44.
    const float drip = eaves - rise * OVERHANG / half.y;
    const float ridge = eaves + rise;
    building.Shell([&](MeshBuilder& shell) {
        // The triangle closes the wall up to the ridge. The roof is a bent slab whose underside
        // runs along the triangle's two slopes.
        shell.PrismX({{-half.y, eaves}, {0, ridge}, {half.y, eaves}}, -half.x, half.x, gable);
        shell.PrismX({{-edge, drip},
                      {-edge, drip + THICKNESS},
                      {0, ridge + THICKNESS},
                      {edge, drip + THICKNESS},
                      {edge, drip},
                      {0, ridge}},
                     -half.x - OVERHANG, half.x + OVERHANG, roof);
    });
}

}  // namespace

Prop House(Vector2 footprint, int storeys, Color walls, Color roof) {
    PropBuilder house;
    const float eaves = static_cast<float>(storeys) * STOREY + 0.3f;
    // Tied to the depth, so that every house has the same pitch, about 36 degrees.
    const float rise = footprint.y * 0.36f;
    house.Wall({}, footprint, eaves, walls);
    house.Box({0, -0.3f, 0}, {footprint.x + 0.1f, 1.7f, footprint.y + 0.1f}, palette::ROCK);
    GableRoof(house, footprint, eaves, rise, walls, roof);
    // Centred on the height of the ridge, so it reaches 1 above and 1 below. The lower part sinks
    // into the slope and leaves no gap under the chimney.
    house.Box({footprint.x * 0.28f, eaves + rise, -0.8f}, {0.8f, 2, 0.8f}, palette::BRICK);
    Openings(house, footprint, storeys, {0.85f, 1.15f}, [&](Vector2 at) {
        // Shutters, then the frame, then two panes. The panes are 0.39 wide at 0.23 to either
        // side, which leaves a bar of 0.07 and spans 0.85 in all, the width passed as `pane`.
        Patch(house, at, {1.75f, 1.25f}, roof.Shaded(0.8f));
        Patch(house, at, {1.05f, 1.35f}, palette::WHITE, 2);
        for (const float side : {-0.23f, 0.23f})
            Patch(house, at + Vector2(side, 0), {0.39f, 1.15f}, Glossy(palette::GLASS), 3);
    });
    return house.Finish();
}

Prop AdobeHouse(Vector2 footprint, int storeys, Color walls, bool domed) {
    PropBuilder house;
    const float top = static_cast<float>(storeys) * STOREY + 0.6f;
    house.Wall({}, footprint, top, walls);
    house.Box({0, -0.3f, 0}, {footprint.x + 0.1f, 1.9f, footprint.y + 0.1f}, palette::CLAY);
    house.Box({0, top, 0}, {footprint.x + 0.35f, 0.3f, footprint.y + 0.35f}, walls.Shaded(1.06f));
    if (domed) {
        // The sphere is centred on the roof, so its upper half shows as the dome. At 0.4 of the
        // shorter side it stays within the walls.
        const float radius = Min(footprint.x, footprint.y) * 0.4f;
        house.Shell([&](MeshBuilder& shell) { shell.Sphere({0, top, 0}, radius, Color::Hex(0x58a9a6), 10); });
    } else {
        house.Block({-footprint.x * 0.22f, top + 0.9f, -footprint.y * 0.2f}, {2.4f, 1.8f, 2.2f}, walls.Shaded(0.95f));
    }
    // One beam runs through the whole house and sticks out 0.45 at front and back. A width of 8
    // gives five of them, from -3.1 to 2.9.
    for (float x = 0.9f - footprint.x / 2; x < footprint.x / 2; x += 1.5f)
        house.Box({x, top - 0.6f, 0}, {0.16f, 0.16f, footprint.y + 0.9f}, palette::WOOD_DARK);
    Openings(house, footprint, storeys, {0.7f, 1}, [&](Vector2 at) {
        Patch(house, at, {1.05f, 1.3f}, palette::WHITE);
        Patch(house, at, {0.7f, 1}, SHADOW, 2);
    });
    return house.Finish();
}

Prop Ruin(Vector2 footprint, Color stone) {
    constexpr float THICKNESS = 0.55f;
    // Wide enough for a bot that overshoots its corner.
    constexpr float GAP = 3.8f;
    PropBuilder ruin;
    const Vector2 half = footprint / 2;
    // Front and back are each two stubs with the gap between them. For a width of 10 a stub is 3.1
    // long and centred at 3.45, so it covers 1.9 to 5. The footprint must be wider than the gap.
    const float stub = half.x - GAP / 2;
    const float stubX = half.x - stub / 2;
    ruin.Mottled(0.06f, [&] {
        ruin.Wall({-stubX, half.y}, {stub, THICKNESS}, 3.2f, stone);
        ruin.Wall({stubX, half.y}, {stub, THICKNESS}, 1.1f, stone);
        ruin.Wall({-stubX, -half.y}, {stub, THICKNESS}, 2.4f, stone);
        ruin.Wall({stubX, -half.y}, {stub, THICKNESS}, 2.8f, stone);
        // The two halves of this side overlap in the middle and at the corners. This one is 0.1
        // thicker, so that their faces do not lie in one plane and flicker.
        ruin.Wall({half.x, -half.y / 2}, {THICKNESS + 0.1f, half.y + THICKNESS + 0.1f}, 2.9f, stone);
        ruin.Wall({half.x, half.y / 2}, {THICKNESS, half.y + THICKNESS + 0.1f}, 1.15f, stone);
        ruin.Shell([&](MeshBuilder& shell) {
            // Slightly past the outer faces of the front and back stubs, for the same reason. The
            // broken top has points at fixed places from -1.2 to 0.4, so `end` must be greater
            // than 1.2.
            const float end = half.y + THICKNESS * 0.6f;
            shell.PrismX({{-end, -1}, {-end, 2.7f}, {-1.2f, 3.3f}, {-0.9f, 4.6f}, {0.4f, 5.4f}, {end, 3.4f}, {end, -1}},
                         -half.x - THICKNESS / 2, -half.x + THICKNESS / 2, stone);
        });
        ruin.Lump({stubX, 0, half.y + 0.7f}, {1.1f, 0.35f, 0.7f}, stone.Shaded(0.85f), 3);
        ruin.Lump({-stubX, 0, -half.y + 0.9f}, {0.9f, 0.35f, 0.8f}, stone.Shaded(0.85f), 4);
    });
    // A fallen beam that leans on the broken wall and meets the ground 1.3 inside it.
    ruin.Beam({-half.x, 3.2f, 1}, {-half.x + 1.3f, 0, 1.6f}, {0.2f, 0.2f}, SHADOW);
    return ruin.Finish();
}

Prop Barn() {
    constexpr Vector2 FOOTPRINT(16, 10);
    constexpr Color BOARDS = Color::Hex(0x9c4a3c);
    PropBuilder barn;
    barn.Wall({}, FOOTPRINT, 4.8f, BOARDS);
    GableRoof(barn, FOOTPRINT, 4.8f, 4, BOARDS, palette::SLATE);
    // All four sides get the same doors and trim, so the front needs no case of its own.
    EachFacade(barn, FOOTPRINT, [&](float width, bool) {
        Patch(barn, {0, 1.8f}, {4.4f, 4.2f}, palette::WHITE);
        for (const float side : {-1.0f, 1.0f}) {
            Patch(barn, {side * 1.02f, 1.7f}, {1.8f, 3.8f}, BOARDS.Shaded(0.8f), 2);
            // The braces lie at 0.08, just in front of the door leaves on layer 2 at 0.07.
            barn.Beam({side * 0.15f, 0, 0.08f}, {side * 1.9f, 3.6f, 0.08f}, {0.08f, 0.2f}, palette::WHITE);
            // Corner boards, flush with the wall's end. They run from -0.8 up to 4.8, which is the
            // height of the eaves.
            Patch(barn, {side * (width / 2 - 0.15f), 2}, {0.3f, 5.6f}, palette::WHITE);
            Patch(barn, {side * width * 0.34f, 3}, {1, 0.9f}, SHADOW);
        }
    });
    return barn.Finish();
}

Prop Warehouse(Color cladding) {
    constexpr Vector2 FOOTPRINT(20, 11);
    PropBuilder hall;
    hall.Wall({}, FOOTPRINT, 6, cladding);
    hall.Box({0, -0.1f, 0}, {FOOTPRINT.x + 0.1f, 2.2f, FOOTPRINT.y + 0.1f}, palette::CONCRETE);
    GableRoof(hall, FOOTPRINT, 6, 1.8f, cladding, palette::STEEL);
    EachFacade(hall, FOOTPRINT, [&](float width, bool isFront) {
        // These numbers keep the row symmetrical on both wall lengths: 20 gives six windows from
        // -7.5 to 7.5, and 11 gives three at -3, 0 and 3.
        for (float x = 2.5f - width / 2; x < width / 2 - 1; x += 3)
            Patch(hall, {x, 5}, {2.2f, 0.7f}, Glossy(palette::GLASS));
        if (!isFront) return;
        for (const float x : {-5.0f, 5.0f}) {
            // The gates start at layer 2 to clear the concrete plinth, which is 0.05 proud of the
            // wall and would hide the lower part of a patch on layer 1.
            Patch(hall, {x, 1.9f}, {5, 4.4f}, palette::SIGNAL_YELLOW, 2);
            Patch(hall, {x, 1.8f}, {4.5f, 4.1f}, palette::GUNMETAL, 3);
        }
    });
    return hall.Finish();
}

Prop Hangar() {
    constexpr int SEGMENTS = 6;
    constexpr float RADIUS = 9;
    constexpr float LENGTH = 20;
    // Open at both ends, with upright lower walls that a soldier cannot climb.
    const auto arch = [](float outer, float inner) {
        // Traces a closed band: up the right leg, over the outer curve, down the left leg, then
        // back along the inner curve.
        MeshBuilder::Outline outline = {{inner, -1}, {outer, -1}};
        const auto point = [](int step, float radius) {
            const float angle = PI * static_cast<float>(step) / SEGMENTS;
            // Half a circle in steps of 30 degrees, flattened to 0.65 and raised by 2.2. The outer
            // radius of 9 peaks at 2.2 + 5.85 = 8.05.
            return Vector2(std::cos(angle) * radius, 2.2f + std::sin(angle) * radius * 0.65f);
        };
        for (int step = 0; step <= SEGMENTS; ++step) outline.push_back(point(step, outer));
        outline.insert(outline.end(), {{-outer, -1}, {-inner, -1}});
        // Runs backwards, from left to right, or the outline would cross itself.
        for (int step = SEGMENTS; step >= 0; --step) outline.push_back(point(step, inner));
        return outline;
    };
    PropBuilder hangar;
    hangar.Shell([&](MeshBuilder& shell) {
        shell.PrismZ(arch(RADIUS, RADIUS - 0.5f), -LENGTH / 2, LENGTH / 2, palette::OLIVE);
    });
    // Ribs at both ends and in the middle stand 0.2 out from the shell on the outside and the
    // inside.
    for (const float z : {-LENGTH / 2, 0.0f, LENGTH / 2})
        hangar.PrismZ(arch(RADIUS + 0.2f, RADIUS - 0.7f), z - 0.3f, z + 0.3f, palette::CONCRETE);
    // The width of 17 matches the shell's inner radius of 8.5, and the top lies at 0.05, just
    // above the ground.
    hangar.Box({0, -0.2f, 0}, {2 * RADIUS - 1, 0.5f, LENGTH}, palette::CONCRETE.Shaded(0.9f));
    hangar.SetLamp({0, 5.5f, 0});
    return hangar.Finish();
}

Prop Bunker() {
    PropBuilder bunker;
    bunker.Shell([](MeshBuilder& shell) {
        // The body ends at 1.4 and the cap begins at 1.8. The dark block between them is set back
        // from both, so the space looks like a firing slit.
        shell.TaperedBox({0, -1, 0}, {7, 6}, {6.2f, 5.2f}, 2.4f, palette::CONCRETE);
        shell.Box({0, 1.6f, 0}, {5.7f, 0.5f, 4.7f}, SHADOW);
        shell.TaperedBox({0, 1.8f, 0}, {6.7f, 5.7f}, {5.6f, 4.6f}, 0.8f, palette::CONCRETE.Shaded(0.95f));
    });
    // These blocks fill the slit at the rear corners. It stays open along the front, on the front
    // part of the sides, and for 2.3 in the middle of the back.
    bunker.MirrorX([&] { bunker.Box({2.1f, 1.6f, -1.1f}, {1.9f, 0.5f, 2.9f}, palette::CONCRETE); });
    return bunker.Finish();
}

}  // namespace anvil::props
