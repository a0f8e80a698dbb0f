/*
 * Builds a small open vehicle for a rider and a passenger who sits back to back with him. The mesh
 * functions draw the body, wheel and handlebar, and BuildQuadbike hangs them on a Car with its
 * collider, steering and seats. The body stays one mesh, while the handlebar is an object of its
 * own because it turns with the steering. The hub and seat constants tie the drawn shape to the
 * places where wheels and riders are put.
 */
#include "content/vehicles/mounted_guns.h"
#include "content/vehicles/vehicle_kit.h"

namespace anvil {
namespace {

using namespace palette;

constexpr VehicleSpec QUADBIKE{.mass = 450,
                               .maxHealth = 300,
                               .burnTime = 6,
                               .safeSpeed = 8,
                               .crashDamage = 8,
                               .size = {1.35f, 1.2f, 2.3f},
                               .engineSound = Sound::CarEngine,
                               .engine = {0, 0.8f, 0.5f}};
constexpr float WHEEL_RADIUS = 0.33f;
// The height is the wheel's radius, so the tyres touch the ground at y = 0. Body draws its axles
// from the same constant.
constexpr Vector3 HUB{0.55f, WHEEL_RADIUS, 0.74f};
constexpr Vector3 RIDER_SEAT{0, 0.92f, -0.15f};
constexpr Vector3 PILLION_SEAT{0, 1, -0.8f};

void Body(MeshBuilder& model) {
    model.Box({0, 0.5f, 0}, {0.4f, 0.36f, 1.7f}, GUNMETAL);
    model.PrismX({{0.1f, 0.62f}, {0.1f, 0.94f}, {0.3f, 1.08f}, {0.58f, 1.06f}, {1.08f, 0.8f}, {1.1f, 0.58f}}, -0.25f,
                 0.25f, KHAKI, 0.06f);
    // The saddle rises in a step: about 0.92 under the rider and 1 under the passenger, to match
    // the heights of the two seat constants. Change them together.
    model.PrismX({{0.12f, 0.7f}, {0.12f, 0.92f}, {-0.42f, 0.9f}, {-0.55f, 1}, {-1.02f, 1}, {-1.02f, 0.7f}}, -0.19f,
                 0.19f, POLYMER, 0.04f);
    model.Box({0, 0.4f, 0}, {1.05f, 0.04f, 0.56f}, POLYMER);
    for (const float z : {HUB.z, -HUB.z}) model.Beam({-HUB.x, HUB.y, z}, {HUB.x, HUB.y, z}, {0.06f, 0.06f}, STEEL);
    model.MirrorX([&] {
        // The sign turns front into rear, and with the mirroring in x one outline makes all four
        // mudguards. Their underside at y = 0.78 clears the wheels, which reach 0.66.
        for (const float end : {1.0f, -1.0f}) {
            model.PrismX({{0.24f * end, 0.42f},
                          {0.42f * end, 0.86f},
                          {0.95f * end, 0.86f},
                          {1.14f * end, 0.72f},
                          {1.1f * end, 0.68f},
                          {0.92f * end, 0.78f},
                          {0.48f * end, 0.78f},
                          {0.31f * end, 0.42f}},
                         0.18f, 0.7f, KHAKI);
            model.Beam({0.4f, 0.91f, 0.58f * end}, {0.4f, 0.91f, 1.02f * end}, {0.03f, 0.03f}, POLYMER);
        }
        model.Box({0.13f, 0.72f, 1.1f}, {0.15f, 0.09f, 0.04f}, Glowing(LAMP, 0.6f));
        model.Beam({0.2f, 0.38f, 1.1f}, {0.28f, 0.66f, 1.19f}, {0.04f, 0.04f}, POLYMER);
    });
    // These bars close the ends of the racks whose sides are drawn above, so they share their
    // height of 0.91 and their z of 1.02.
    for (const float z : {1.02f, -1.02f}) model.Beam({-0.41f, 0.91f, z}, {0.41f, 0.91f, z}, {0.03f, 0.03f}, POLYMER);
    model.Beam({-0.3f, 0.66f, 1.19f}, {0.3f, 0.66f, 1.19f}, {0.04f, 0.04f}, POLYMER);
    model.Cylinder({0.26f, 0.6f, -0.6f}, {0.26f, 0.64f, -1.15f}, 0.055f, STEEL, 6);
    model.Box({0, 0.78f, -1.03f}, {0.2f, 0.06f, 0.03f}, Glowing(SIGNAL_RED, 0.4f));
}

void Wheel(MeshBuilder& model) {
    BuildWheel(model, WHEEL_RADIUS, 0.3f, STEEL);
}

void Handlebar(MeshBuilder& model) {
    // The origin is the foot of the stem, about which the whole handlebar turns.
    model.Cylinder({}, {0, 0.28f, -0.04f}, 0.03f, POLYMER, 6);
    model.BevelBox({0, 0.27f, 0.03f}, {0.2f, 0.1f, 0.13f}, 0.025f, KHAKI);

    model.MirrorX([&] {
        model.Beam({0, 0.28f, -0.04f}, {0.2f, 0.35f, -0.05f}, {0.025f, 0.025f}, STEEL);
        model.Cylinder({0.2f, 0.35f, -0.05f}, {0.37f, 0.35f, -0.09f}, 0.022f, RUBBER, 6);
        model.Beam({0.18f, 0.35f, -0.04f}, {0.28f, 0.52f, 0.08f}, {0.012f, 0.012f}, STEEL);
        model.Box({0.3f, 0.54f, 0.09f}, {0.11f, 0.065f, 0.02f}, POLYMER);
        // The glass stands 0.0045 out from the rider's side of its backing. Flush with it, the two
        // would flicker.
        model.Box({0.3f, 0.54f, 0.078f}, {0.095f, 0.05f, 0.005f}, Glossy(STEEL, 1));
    });
    // A fairing with the dials on its back: all that the rider sees of his mount.
    model.At({0, 0.4f, 0.16f}, {-14, 0, 0}, [&] {
        model.PrismZ(
            {{-0.12f, -0.18f}, {-0.2f, 0.05f}, {-0.13f, 0.16f}, {0.13f, 0.16f}, {0.2f, 0.05f}, {0.12f, -0.18f}}, 0,
            0.025f, KHAKI);
        model.MirrorX([&] {
            // The dial is built up towards the rider, who is on the -z side: rim to -0.02, face to
            // -0.022, needle about -0.024. Each must stand out from the one before, or it would be
            // hidden or flicker.
            model.Cylinder({0.055f, 0.1f, 0}, {0.055f, 0.1f, -0.02f}, 0.045f, POLYMER, 10);
            model.Cylinder({0.055f, 0.1f, 0}, {0.055f, 0.1f, -0.022f}, 0.036f, Glowing(WHITE, 0.4f), 10);
            model.Beam({0.055f, 0.1f, -0.024f}, {0.04f, 0.128f, -0.024f}, {0.004f, 0.004f}, SIGNAL_RED);
        });
    });
}

}  // namespace

void BuildQuadbike(SceneObject& root) {
    auto& car = root.Add<Car>();
    // The body is kept by reference because the inertia needs setting as well as the drag.
    Rigidbody& body = FitOut(car, QUADBIKE, Model<Body>());
    body.axisAngularDrag = {2.5f, 0.5f, 3};
    // The riders' share, without which its wide stance would make it twitch.
    body.inertiaScale = 1.6f;
    // The box spans y = 0.4 to 0.9, so its underside stays above the hubs at 0.33.
    root.Add<BoxCollider>(Vector3(1.2f, 0.5f, 2.1f), Vector3(0, 0.65f, 0));
    AddMesh(root, Model<Body>());
    car.exitWhenTakingFire = true;

    AddCarWheels(car, QUADBIKE.mass, {HUB, WHEEL_RADIUS, 23, 8.5f, Model<Wheel>()});
    car.maxSteer = 26;
    car.turningRadius = 3.4f;
    car.extraStability = 0.5f;
    car.wheelSteerMultiplier = 0.8f;
    // The column starts at y = 1.05, just inside the bodywork, which is about 1.07 high there and
    // hides the foot of the stem.
    car.steeringWheel = AddUprightAxis(root, "Steering Column", {0, 1.05f, 0.47f}).AddChild("Handlebar");
    // An upright axis has z up, so that the bar turns about the vertical. The mesh is drawn with y
    // up and therefore goes in a level frame below it.
    AddMesh(AddLevelFrame(*car.steeringWheel, "Model"), Model<Handlebar>());

    // The exit is counted from the seat: 1.3 to the left, past the wheels' outer side at 0.7, and
    // 0.22 above the ground.
    AddHorn(AddSeat(car, root,
                    {.type = Seat::Type::Driver,
                     .position = RIDER_SEAT,
                     .exit = {-1.3f, -0.7f, 0},
                     .doorway = {{-0.65f, 0.2f, -0.7f}, {0.65f, 1.9f, 1.1f}},
                     .pose = Seat::SitAnimation::Quad}),
            1.35f);
    // The seat faces backwards and its exit turns with it, so 1.1 ahead of the sitter is z = -1.9,
    // clear of the tail. Its doorway begins at z = -0.7, where the rider's ends, so the two do not
    // overlap.
    AddSeat(car, root,
            {.position = PILLION_SEAT,
             .yaw = 180,
             .exit = {0, -0.8f, 1.1f},
             .doorway = {{-0.4f, 0.2f, -1.1f}, {0.4f, 1.5f, -0.7f}}});
}

}  // namespace anvil
