/*
 * Grows plants and rocks from cones, sheets and lumps. A function that varies its measurements
 * opens a RandomStream on its seed and draws from it in a fixed order, so an added draw changes
 * everything after it. Trunks carry the obstacle of a tree and its foliage has none, while rocks
 * go through Shell and get a hull. The smallest things are returned as bare meshes, with neither.
 */
#include "content/kit/palette.h"
#include "content/props/props.h"
#include "engine/math/random.h"

namespace anvil::props {
namespace {

constexpr float ROOTS = -0.8f;

Vector3 Outward(float degrees) {
    return Quaternion::Euler(0, degrees, 0) * Vector3::FORWARD;
}

// The obstacle stands upright on the origin and ignores any lean in `top`, which suits trunks that
// lean only a little. With radius 0.3 and a top at 3.4 it is 0.51 wide and runs from -0.8 to 3.4.
void Trunk(PropBuilder& tree, Vector3 top, float radius) {
    tree.Essential([&] { tree.Cone({0, ROOTS, 0}, top, radius * 1.25f, radius * 0.7f, palette::BARK, 5); });
    tree.Obstacle({0, (top.y + ROOTS) / 2, 0}, {radius * 1.7f, top.y - ROOTS, radius * 1.7f});
}

}  // namespace

Prop Pine(unsigned seed) {
    RandomStream random(seed);
    PropBuilder tree;
    Trunk(tree, {0, 3.4f, 0}, 0.3f);
    const float girth = random.Range(2.1f, 2.7f);
    const float step = random.Range(1.9f, 2.4f);
    // The tiers overlap, since the step is at most 2.4 and a tier with another above it is at
    // least 3.6 high. With a step of 2 they start at 2.3, 4.3 and 6.3.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const float base = 2.3f + tier * step;
        // A cone of six sides looks the same after 60 degrees, so this range covers every distinct
        // turn.
        tree.At({}, {0, random.Range(0, 60), 0}, [&] {
            tree.Cone({0, base, 0}, {0, base + 3.9f - tier * 0.3f, 0}, girth * (1 - tier * 0.25f), 0,
                      palette::PINE.Shaded(0.92f + tier * 0.1f), 6);
        });
    }
    return tree.Finish();
}

Prop BroadleafTree(unsigned seed, Color leaves) {
    RandomStream random(seed);
    PropBuilder tree;
    Trunk(tree, {0.15f, 4, 0}, 0.34f);
    tree.Mottled(0.07f, [&] {
        tree.Lump({0, 5.6f, 0}, {2.9f, 2.5f, 2.9f}, leaves, seed);
        const Vector3 side = Outward(random.Range(0, 360));
        tree.Lump(side * 2 + Vector3(0, 4.3f, 0), {1.8f, 1.5f, 1.8f}, leaves.Shaded(0.9f), seed + 1);
        tree.Lump(side * -1.7f + Vector3(0, 4.7f, 0), {1.7f, 1.4f, 1.7f}, leaves.Shaded(1.08f), seed + 2);
    });
    return tree.Finish();
}

Prop Palm(unsigned seed) {
    constexpr int FRONDS = 7;
    RandomStream random(seed);
    PropBuilder tree;
    const Vector3 bend(0.25f, 3.4f, 0);
    const Vector3 crown(1.1f, random.Range(6.2f, 7.6f), 0);
    Trunk(tree, bend, 0.27f);
    tree.Essential([&] {
        // Starts at 0.19 because Trunk narrows its radius of 0.27 by a factor of 0.7 to about that
        // at the bend. This upper stem adds no obstacle.
        tree.Cone(bend, crown, 0.19f, 0.14f, palette::BARK.Shaded(1.15f), 5);
        for (int frond = 0; frond < FRONDS; ++frond) {
            // Fronds are about 51 degrees apart and stray by 15 at most, so two cannot swap
            // places. The draws stand in separate statements because C++ does not fix the order in
            // which the arguments of a call are evaluated.
            const Vector3 out = Outward(360.0f * static_cast<float>(frond) / FRONDS + random.Range(-15, 15));
            const Vector3 across = Cross(Vector3::UP, out) * 0.6f;
            const Vector3 arch = crown + out * 1.7f + Vector3::UP * random.Range(0.3f, 0.9f);
            const Color green = Lerp(palette::LEAF, palette::LEAF_LIGHT, random.Value());
            tree.Sheet({crown, arch - across, arch + across}, green);
            tree.Sheet({arch - across, arch + out * 1.9f + Vector3::DOWN * 1.4f, arch + across}, green);
        }
    });
    return tree.Finish();
}

Prop Cactus(unsigned seed) {
    RandomStream random(seed);
    PropBuilder plant;
    const Color green = Lerp(palette::PINE, palette::LEAF_LIGHT, 0.45f);
    const float height = random.Range(2.8f, 3.8f);
    plant.Lathe({}, Vector3::UP, {{0.27f, ROOTS}, {0.3f, height - 0.25f}, {0.12f, height}}, green, 6);
    plant.Obstacle({0, height / 2, 0}, {0.5f, height, 0.5f});
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 elbow(side * 0.75f, random.Range(1.2f, 2), 0);
        plant.Cylinder({0, elbow.y - 0.2f, 0}, elbow, 0.17f, green, 5);
        // Starting 0.15 below the elbow lets the upright arm cover the end of the level one.
        plant.Cone(elbow + Vector3::DOWN * 0.15f, elbow + Vector3::UP, 0.19f, 0.13f, green, 5);
    }
    return plant.Finish();
}

Prop DeadTree(unsigned seed) {
    RandomStream random(seed);
    PropBuilder tree;
    Trunk(tree, {0.2f, 2.8f, 0}, 0.24f);
    for (const float angle : {0.0f, 130.0f, 240.0f}) {
        const Vector3 fork(0.15f, random.Range(1.9f, 2.7f), 0);
        const Vector3 bough = fork + Outward(angle) * random.Range(0.8f, 1.4f) + Vector3::UP;
        tree.Cone(fork, bough, 0.14f, 0.08f, palette::BARK, 4);
        // Continues from the bough's end at the same radius of 0.08, turned a further 50 degrees.
        tree.Cone(bough, bough + Outward(angle + 50) * 0.5f + Vector3::UP * 1.1f, 0.08f, 0, palette::BARK, 4);
    }
    return tree.Finish();
}

Prop Bush(unsigned seed, Color leaves) {
    PropBuilder bush;
    bush.Mottled(0.08f, [&] {
        bush.Lump({0, 0.3f, 0}, {0.95f, 0.7f, 0.9f}, leaves, seed);
        bush.Lump({0.75f, 0.15f, 0.3f}, {0.6f, 0.45f, 0.6f}, leaves.Shaded(1.1f), seed + 1);
    });
    return bush.Finish();
}

Prop Boulder(unsigned seed, Color stone) {
    PropBuilder rock;
    rock.Shell([&](MeshBuilder& shell) {
        // Shell runs this twice with the same `seed`, so the hull and the drawn rock agree.
        // Numbers drawn from a RandomStream in here would differ between the two runs.
        shell.Mottled(0.06f, [&] { shell.Lump({0, 0.45f, 0}, {1.7f, 1.3f, 1.35f}, stone, seed, 0.22f); });
    });
    rock.Lump({1.6f, 0, 0.7f}, {0.5f, 0.3f, 0.45f}, stone.Shaded(0.9f), seed + 1);
    return rock.Finish();
}

Prop RockSpire(unsigned seed, Color stone) {
    PropBuilder rock;
    rock.Shell([&](MeshBuilder& shell) {
        shell.Mottled(0.05f, [&] {
            shell.Lump({0, 1.2f, 0}, {3.6f, 4, 3.2f}, stone.Shaded(0.92f), seed, 0.15f);
            // Reaches from about 1.8 to 10.2, deep into the lumps below and above. The cap is
            // wider than this neck, 2.7 against 2.2, and so overhangs it.
            shell.Lump({0.3f, 6, 0}, {2.2f, 4.2f, 2}, stone, seed + 1, 0.15f);
            shell.Lump({0.2f, 9.6f, 0.1f}, {2.7f, 1.2f, 2.4f}, stone.Shaded(1.1f), seed + 2, 0.15f);
        });
    });
    return rock.Finish();
}

MeshPtr GrassTuft() {
    MeshBuilder tuft;
    for (const float angle : {0.0f, 120.0f, 250.0f}) {
        const Vector3 out = Outward(angle);
        const Vector3 across = Cross(Vector3::UP, out) * 0.05f;
        // Blade heights come from the angle: 0.3, 0.36 and 0.425.
        tuft.Sheet({out * 0.04f - across, out * 0.17f + Vector3::UP * (0.3f + angle / 2000), out * 0.04f + across},
                   Color::WHITE);
    }
    return tuft.Build();
}

MeshPtr Flowers(Color petals) {
    MeshBuilder patch;
    for (const Vector3 head : {Vector3(0, 0.3f, 0), Vector3(0.22f, 0.22f, 0.1f)}) {
        const Vector3 foot = head.WithY(0);
        patch.Sheet({foot + Vector3::LEFT * 0.015f, head, foot + Vector3::RIGHT * 0.015f}, palette::GRASS_DARK);
        // The cone stands on its point and opens upwards into a cup.
        patch.Cone(head + Vector3::DOWN * 0.03f, head + Vector3::UP * 0.02f, 0, 0.055f, petals, 4);
    }
    return patch.Build();
}

MeshPtr Pebble(Color stone) {
    MeshBuilder pebble;
    pebble.Cone({0, -0.02f, 0}, {0.03f, 0.09f, 0}, 0.17f, 0.07f, stone, 4);
    return pebble.Build();
}

}  // namespace anvil::props
