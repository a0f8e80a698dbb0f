/*
 * Builds tall structures by stacking revolved profiles, tapered boxes and steel lattices. Three
 * helpers carry the shared work: Around turns a part about the upright axis, Lattice uses it to
 * frame a mast, and RoundTower revolves a profile that is both drawn and added to the hull.
 * Details laid over a body often stand only a few hundredths in front of it, so a body and its
 * details must be resized together.
 */
#include "content/kit/palette.h"
#include "content/props/props.h"

namespace anvil::props {
namespace {

// Wall reaches this far down by itself. A profile that stands on the ground has to start here to
// sink as deep.
constexpr float GROUND = -PropBuilder::FOOTING;

/// Repeats `parts` evenly round the upright axis.
void Around(MeshBuilder& model, int count, const MeshBuilder::Parts& parts) {
    // The parts receive no builder, so they must draw into `model` itself, whose placement At
    // changes while they run. Copy 0 is not turned, and the callers shape their part for the face
    // towards positive z.
    for (int i = 0; i < count; ++i)
        model.At({}, {0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0}, parts);
}

/// A square steel lattice on four solid feet, narrowing from `foot` to `head` (half widths).
void Lattice(PropBuilder& tower, float foot, float head, float height, int bays, Color lower, Color upper) {
    // A corner of one face, with `side` choosing the end. For a mast narrowing from 3.2 to 1.2
    // over 4 bays up to 16, level 1 lies a quarter of the way: half width 2.7 at height 3.625.
    const auto corner = [&](int level, float side) {
        const float share = static_cast<float>(level) / static_cast<float>(bays);
        const float half = Lerp(foot, head, share);
        return Vector3(side * half, Lerp(-0.5f, height, share), half);
    };
    // One pass makes one face: the leg at one end and a diagonal in each bay. The other leg comes
    // from the neighbouring face, so drawing both here would double every leg. `side` flips with
    // each bay, which joins the diagonals into one zigzag.
    Around(tower, 4, [&] {
        for (int bay = 0; bay < bays; ++bay) {
            const Color paint = bay % 2 == 0 ? lower : upper;
            const float side = bay % 2 == 0 ? 1.0f : -1.0f;
            tower.Essential([&] { tower.Cylinder(corner(bay, 1), corner(bay + 1, 1), 0.22f, paint, 3); });
            tower.Cylinder(corner(bay, side), corner(bay + 1, -side), 0.11f, paint, 3);
        }
    });
    for (const float x : {-foot, foot})
        for (const float z : {-foot, foot}) tower.Wall({x, z}, {0.9f, 0.9f}, 1, palette::CONCRETE);
}

void RoundTower(PropBuilder& building, const MeshBuilder::Outline& profile, Paint paint, int sides = 10) {
    // Profile points are radius and height, listed from the bottom up. A last radius of 0 closes
    // the top in a point.
    building.Shell([&](MeshBuilder& shell) { shell.Lathe({}, Vector3::UP, profile, paint, sides); });
}

}  // namespace

Prop ClockTower() {
    PropBuilder tower;
    tower.Wall({}, {5.4f, 5.4f}, 19, palette::PLASTER);
    for (const float y : {0.2f, 7.0f, 14.0f, 19.0f})
        tower.Box({0, y, 0}, {5.8f, y < 1 ? 2.4f : 0.4f, 5.8f}, palette::ROCK);
    tower.Shell([](MeshBuilder& shell) {
        shell.TaperedBox({0, 19.2f, 0}, {6.2f, 6.2f}, {0.1f, 0.1f}, 9, palette::SLATE);
    });
    tower.Sphere({0, 28.4f, 0}, 0.4f, Glossy(palette::BRASS), 6);
    Around(tower, 4, [&] {
        // Going outward from the wall at 2.7, the rim ends at 2.8, the dial at 2.88, and the hands
        // fill 2.89 to 2.95. A hand or dial set further back would vanish into the part behind it.
        tower.Cylinder({0, 16.5f, 2.6f}, {0, 16.5f, 2.8f}, 1.7f, palette::SLATE, 12);
        tower.Cylinder({0, 16.5f, 2.6f}, {0, 16.5f, 2.88f}, 1.45f, Glowing(palette::WHITE, 0.6f), 12);
        tower.Box({0, 17, 2.92f}, {0.16f, 1.2f, 0.06f}, palette::BLACK);
        tower.Box({0.4f, 16.5f, 2.92f}, {0.9f, 0.18f, 0.06f}, palette::BLACK);
        tower.PrismZ({{-0.6f, 9}, {-0.6f, 11.3f}, {0, 12}, {0.6f, 11.3f}, {0.6f, 9}}, 2.6f, 2.76f, palette::GLASS);
    });
    tower.PrismZ({{-1, 0}, {-1, 2.5f}, {0, 3.3f}, {1, 2.5f}, {1, 0}}, 2.6f, 2.98f, palette::WOOD_DARK);
    return tower.Finish();
}

Prop Lighthouse() {
    constexpr int BANDS = 5;
    constexpr float HEIGHT = 24;
    PropBuilder tower;
    // Ring 0 has radius 3.6 at GROUND and ring 5 has 2.1 at 24. Neighbouring bands share a ring,
    // so the wall has no gap, and the odd number of bands makes both the lowest and the highest
    // white.
    const auto ring = [](int band) {
        const float share = static_cast<float>(band) / BANDS;
        return Vector2(Lerp(3.6f, 2.1f, share), Lerp(GROUND, HEIGHT, share));
    };
    for (int band = 0; band < BANDS; ++band)
        RoundTower(tower, {ring(band), ring(band + 1)}, band % 2 == 0 ? palette::WHITE : palette::SIGNAL_RED);
    RoundTower(tower, {{2.1f, HEIGHT - 0.6f}, {3.2f, HEIGHT}, {3.2f, HEIGHT + 0.7f}}, palette::GUNMETAL);
    tower.Cylinder({0, HEIGHT, 0}, {0, HEIGHT + 3.2f, 0}, 1.6f, Glowing(palette::LAMP));
    tower.Cone({0, HEIGHT + 3.2f, 0}, {0, HEIGHT + 5, 0}, 2.2f, 0, palette::SIGNAL_RED, 10);
    tower.Block({0, 0.9f, 3.2f}, {2, 3.4f, 1.4f}, palette::WHITE);
    tower.Box({0, 1, 3.9f}, {1.1f, 2.2f, 0.1f}, palette::WOOD_DARK);
    return tower.Finish();
}

Prop Windmill() {
    PropBuilder mill;
    RoundTower(mill, {{4, GROUND}, {2.5f, 12}}, palette::PLASTER, 8);
    RoundTower(mill, {{3, 12}, {2.4f, 14}, {0, 15.6f}}, palette::WOOD_DARK, 8);
    mill.Box({0, 1, 3.6f}, {1.3f, 2.4f, 0.7f}, palette::WOOD_DARK);
    mill.Cylinder({0, 13, 2}, {0, 13, 4.2f}, 0.4f, palette::WOOD_DARK, 6);
    for (const float angle : {35.0f, 125.0f, 215.0f, 305.0f}) {
        mill.At({0, 13, 3.9f}, {0, 0, angle}, [&] {
            mill.Box({0, 4.7f, 0}, {0.28f, 9.4f, 0.28f}, palette::WOOD_DARK);
            mill.Box({1, 5.7f, 0}, {1.8f, 7, 0.08f}, palette::WHITE);
        });
    }
    return mill.Finish();
}

Prop Silo() {
    PropBuilder silo;
    RoundTower(silo, {{2.6f, GROUND}, {2.6f, 11}}, palette::CONCRETE);
    RoundTower(silo, {{2.75f, 11}, {2, 12.5f}, {0, 13.3f}}, palette::STEEL);
    // Ten sides, like the silo itself. A ring of radius 2.68 measures only 2.55 at the middle of
    // its flats, so facets turned differently would let the silo's corners at 2.6 poke through.
    for (const float y : {3.5f, 7.5f}) silo.Cylinder({0, y, 0}, {0, y + 0.25f, 0}, 2.68f, palette::RUST, 10);
    return silo.Finish();
}

Prop Keep(Color stone) {
    PropBuilder keep;
    keep.Mottled(0.05f, [&] {
        RoundTower(keep, {{4.4f, GROUND}, {3.8f, 3}, {3.8f, 11}, {4.5f, 12}, {4.5f, 13}}, stone);
        Around(keep, 8, [&] { keep.Box({0, 13.5f, 3.9f}, {1.7f, 1.1f, 0.7f}, stone); });
    });
    Around(keep, 5, [&] { keep.Box({0, 8, 3.6f}, {0.4f, 1.6f, 0.5f}, palette::BLACK); });
    return keep.Finish();
}

Prop HarbourCrane() {
    PropBuilder crane;
    const Color paint = palette::SIGNAL_YELLOW;
    Lattice(crane, 3.2f, 1.2f, 16, 4, paint, paint);
    crane.Block({0, 17.4f, -0.8f}, {3.4f, 2.8f, 5.5f}, paint);
    crane.Box({0, 17.8f, 1.6f}, {3.5f, 1.1f, 0.9f}, Glossy(palette::GLASS));
    crane.Box({0, 17, -4.6f}, {2.8f, 1.8f, 2.2f}, palette::GUNMETAL);
    const Vector3 tip(0, 26, 18);
    const Vector3 mast(0, 24, -2);
    crane.Beam({0, 18, 1}, tip, {1.3f, 1.3f}, {0.5f, 0.5f}, paint);
    crane.Beam({0, 18, -2}, mast, {0.5f, 0.5f}, paint);
    crane.Cylinder(mast, tip, 0.07f, palette::BLACK, 3);
    // The cable keeps the tip's x and z, so it hangs straight down from the jib wherever `tip` is
    // moved.
    crane.Cylinder(tip, tip.WithY(14), 0.07f, palette::BLACK, 3);
    crane.Box(tip.WithY(13.6f), {0.5f, 0.9f, 0.5f}, palette::SIGNAL_RED);
    return crane.Finish();
}

Prop ControlTower() {
    PropBuilder tower;
    tower.Wall({}, {8, 6.5f}, 3.4f, palette::CONCRETE);
    tower.Box({2.2f, 1.1f, 3.25f}, {1.3f, 2.2f, 0.1f}, palette::GUNMETAL);
    tower.Box({-1.6f, 2, 0}, {3, 0.9f, 6.6f}, Glossy(palette::GLASS));
    for (int band = 0; band < 3; ++band)
        tower.Block({0, 4.9f + 3 * static_cast<float>(band), 0}, {3.6f, 3, 3.6f},
                    band == 1 ? palette::SIGNAL_RED : palette::WHITE);
    RoundTower(tower, {{2, 11.8f}, {3.5f, 12.6f}, {3.5f, 13.3f}}, palette::WHITE, 8);
    RoundTower(tower, {{3.2f, 13.3f}, {3.8f, 15.3f}}, Glossy(palette::GLASS), 8);
    RoundTower(tower, {{4.1f, 15.3f}, {3.6f, 15.9f}}, palette::WHITE, 8);
    tower.Cylinder({0, 15.9f, 0}, {0, 20, 0}, 0.09f, palette::STEEL, 4);
    tower.Essential([&] { tower.Sphere({0, 20, 0}, 0.3f, Glowing(palette::SIGNAL_RED), 4); });
    return tower.Finish();
}

Prop RadioMast() {
    PropBuilder mast;
    Lattice(mast, 2.6f, 0.3f, 34, 7, palette::SIGNAL_RED, palette::WHITE);
    // At height 24 the lattice reaches about 0.97 from its axis, so the dish starts inside it at
    // 0.8 and opens outwards.
    mast.Cone({0, 24, 0.8f}, {0, 24, 1.6f}, 0.3f, 1.4f, palette::WHITE);
    mast.Essential([&] { mast.Sphere({0, 34.4f, 0}, 0.5f, Glowing(palette::SIGNAL_RED), 4); });
    return mast.Finish();
}

Prop WaterTower() {
    PropBuilder tower;
    Lattice(tower, 3, 2, 13, 3, palette::GUNMETAL, palette::GUNMETAL);
    // The funnel begins below the lattice's top at 13. At that height its radius is about 2.96 and
    // the legs end 2.83 from the axis, so their heads disappear into the tank.
    RoundTower(tower, {{2, 12.4f}, {3.6f, 13.4f}, {3.6f, 17.5f}}, palette::WHITE);
    RoundTower(tower, {{3.9f, 17.5f}, {0, 19.3f}}, palette::RUST);
    tower.Cylinder({0, 15, 0}, {0, 16, 0}, 3.66f, palette::RUST, 10);
    return tower.Finish();
}

Prop OilDerrick() {
    PropBuilder derrick;
    Lattice(derrick, 3.4f, 0.7f, 25, 6, palette::POLYMER, palette::POLYMER);
    derrick.Box({0, 25.3f, 0}, {2.4f, 0.7f, 2.4f}, palette::SIGNAL_YELLOW);
    derrick.Box({0, 12.3f, 0}, {4.8f, 0.3f, 4.8f}, palette::SIGNAL_YELLOW);
    derrick.Wall({}, {6, 6}, 1.1f, palette::RUST);
    derrick.Cylinder({}, {0, 25, 0}, 0.2f, palette::STEEL, 4);
    derrick.Essential([&] {
        derrick.Lathe({0, 25.6f, 0}, Vector3::UP, {{0.2f, 0}, {0.7f, 0.9f}, {0, 3}}, Glowing(palette::FIRE), 5);
    });
    return derrick.Finish();
}

Prop OilTank() {
    PropBuilder tank;
    RoundTower(tank, {{6, GROUND}, {6, 7.5f}, {0.5f, 8.6f}}, palette::WHITE, 14);
    tank.Cylinder({0, 4.8f, 0}, {0, 6, 0}, 6.08f, Color::Hex(0xd9822f), 14);
    tank.Cylinder({0, GROUND, 0}, {0, 0.5f, 0}, 6.15f, palette::CONCRETE, 14);
    tank.Cylinder({0, 0, 6.2f}, {0, 7.8f, 6.2f}, 0.22f, palette::RUST, 5);
    return tank.Finish();
}

Prop StepPyramid() {
    constexpr float TIER = 3.4f;
    PropBuilder pyramid;
    pyramid.Shell([](MeshBuilder& shell) {
        // Kept inside the callback because Shell runs it twice: a height held outside would start
        // the second run where the first ended, and the drawn pyramid would float above its hull.
        // Each tier adds 4, so the temple stands 16 above GROUND.
        float base = GROUND;
        for (const float width : {30.0f, 24.0f, 18.0f, 12.0f}) {
            shell.TaperedBox({0, base, 0}, {width, width}, {width - 1.6f, width - 1.6f}, TIER + 0.6f,
                             palette::SAND_DARK);
            base += TIER + 0.6f;
            shell.Box({0, base, 0}, {width - 1.1f, 0.5f, width - 1.1f}, palette::CLAY);
        }
        shell.Box({0, base + 1.8f, 0}, {5.5f, 3.6f, 5.5f}, palette::SAND);
        shell.TaperedBox({0, base + 3.6f, 0}, {6.4f, 6.4f}, {0.2f, 0.2f}, 3, Glossy(palette::BRASS));
    });
    pyramid.Wall({0, 15}, {6, 2.4f}, 4.6f, palette::SAND);
    pyramid.Box({0, 1.5f, 16.2f}, {2.6f, 3.4f, 0.1f}, palette::BLACK);
    return pyramid.Finish();
}

Prop DesertTower() {
    PropBuilder tower;
    tower.Shell([](MeshBuilder& shell) { shell.TaperedBox({0, GROUND, 0}, {6, 6}, {4, 4}, 20, palette::PLASTER); });
    tower.Block({0, 19, 0}, {5.4f, 1, 5.4f}, palette::CLAY);
    Around(tower, 4, [&] {
        tower.Box({1.6f, 21, 1.6f}, {0.6f, 3, 0.6f}, palette::PLASTER);
        // The walls lean in by 0.05 for each unit of height, from 3 to 2 over 20, and the slits
        // follow: z is 2.5 at height 7 and 2.175 at 13.5.
        for (const float y : {7.0f, 13.5f}) tower.Box({0, y, 2.85f - y * 0.05f}, {0.6f, 1.6f, 0.4f}, palette::BLACK);
    });
    tower.Box({0, 20.6f, 0}, {0.9f, 1.4f, 0.9f}, Glowing(palette::LAMP));
    tower.Box({0, 22.6f, 0}, {4.6f, 0.4f, 4.6f}, palette::CLAY);
    tower.Lathe({0, 22.8f, 0}, Vector3::UP, {{2, 0}, {2.1f, 1}, {1.3f, 2.2f}, {0, 3.2f}}, Color::Hex(0x58a9a6));
    return tower.Finish();
}

Prop Shipwreck() {
    PropBuilder ship;
    ship.Shell([](MeshBuilder& shell) {
        // The tilt and the sinking by 1.5 happen inside the Shell, so the hull leans exactly as
        // the drawn ship does.
        shell.At({0, -1.5f, 0}, {-3, 0, 11}, [&] {
            // `beam` is half the width at the deck, and the bottom is 0.85 of it. Each rib lists
            // its four corners in the same order, so that matching corners are joined along the
            // ship.
            const auto rib = [](float z, float beam, float deck) {
                return std::vector<Vector3>{
                    {-beam, deck, z}, {beam, deck, z}, {beam * 0.85f, 0, z}, {-beam * 0.85f, 0, z}};
            };
            shell.Mottled(0.08f, [&] {
                shell.Loft(
                    {rib(-19, 3.4f, 6.5f), rib(-14, 5, 6.2f), rib(9, 5, 6.2f), rib(16, 3.2f, 7), rib(21, 0.2f, 8)},
                    palette::RUST);
            });
            shell.Box({0, 8.6f, -11}, {7.5f, 5, 7}, palette::PLASTER);
            shell.Box({0, 10, -10.6f}, {7.6f, 0.9f, 6.4f}, palette::GLASS);
            shell.Cylinder({0, 11, -12.5f}, {0, 15, -13}, 1.2f, palette::POLYMER);
            shell.Cylinder({0, 6, 11}, {0, 16, 11}, 0.25f, palette::POLYMER, 4);
            shell.Box({-1, 7.3f, 0}, {2.5f, 2.5f, 6}, palette::PINE);
            shell.Box({1.8f, 7.3f, 3}, {2.5f, 2.5f, 6}, palette::SLATE);
        });
    });
    return ship.Finish();
}

}  // namespace anvil::props
