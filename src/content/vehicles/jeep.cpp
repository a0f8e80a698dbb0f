/*
 * Builds a four-seat open car: its meshes, collider, wheels, steering and seats, with a machine
 * gun on a post for one of them. The mesh functions draw in the root's space, with y up from the
 * ground and +z ahead, and share their seat and pivot constants with BuildJeep, so that what is
 * drawn and what is used stay in the same place. BuildJeep adds the Car and fits it out before it
 * hangs wheels and seats on it. The glass and the steering wheel are meshes apart from the body,
 * since one needs its own treatment and the other turns.
 */
#include "content/vehicles/mounted_guns.h"
#include "content/vehicles/vehicle_kit.h"

namespace anvil {
namespace {

using namespace palette;

constexpr VehicleSpec JEEP{.mass = 1400,
                           .maxHealth = 500,
                           .burnTime = 8,
                           .safeSpeed = 7,
                           .crashDamage = 14,
                           .size = {1.9f, 1.5f, 4.1f},
                           .engineSound = Sound::CarEngine,
                           .engine = {0, 1.2f, 1.4f}};
constexpr float WHEEL_RADIUS = 0.43f;
// The hub is as high as the wheel's radius, so the tyres touch the ground at y = 0.
constexpr Vector3 HUB{0.84f, WHEEL_RADIUS, 1.28f};
// This is the passenger's side. The driver's seat is its mirror image, and the steering hub takes
// its x from here with the sign turned.
constexpr Vector3 FRONT_SEAT{0.4f, 0.9f, -0.1f};
constexpr Vector3 STEERING_HUB{-FRONT_SEAT.x, 1.41f, 0.41f};
constexpr Vector3 GUNNER_SEAT{0, 1.5f, -1.2f};
constexpr Vector3 TAIL_SEAT{0, 0.95f, -1.85f};
constexpr Vector3 GUN_PIVOT{0, 2.08f, -0.4f};

void Nose(MeshBuilder& model) {
    // The outline's pairs are z and y, and the two numbers after it are the x range it is drawn
    // out over.
    model.PrismX({{0.7f, 0.6f}, {0.7f, 1.25f}, {1.85f, 1.17f}, {1.93f, 1.08f}, {1.93f, 0.6f}}, -0.6f, 0.6f, OLIVE,
                 0.05f);
    model.Box({0, 0.56f, 2.02f}, {1.75f, 0.13f, 0.14f}, GUNMETAL);
    // The bonnet falls 0.08 over a length of 1.15, which is 4 degrees. The stripe tilts by as much
    // and lies just above it, so that it neither sinks in nor flickers.
    model.At({0, 1.215f, 1.3f}, {4, 0, 0}, [&] { model.Box({}, {0.22f, 0.01f, 1.05f}, KHAKI); });
    for (int slot = -2; slot <= 2; ++slot) model.Box({slot * 0.105f, 0.88f, 1.93f}, {0.055f, 0.36f, 0.02f}, BLACK);
    model.MirrorX([&] {
        model.Cylinder({0.42f, 0.96f, 1.9f}, {0.42f, 0.96f, 1.96f}, 0.1f, Glowing(LAMP, 0.6f));
        model.PrismX({{0.58f, 0.58f},
                      {0.86f, 1.06f},
                      {1.72f, 1.06f},
                      {1.92f, 0.88f},
                      {1.88f, 0.84f},
                      {1.7f, 1},
                      {0.9f, 1},
                      {0.66f, 0.58f}},
                     0.58f, 0.99f, OLIVE);
    });
}

void Tub(MeshBuilder& model) {
    model.Box({0, 0.5f, -0.05f}, {1.3f, 0.2f, 3.8f}, GUNMETAL);
    model.Box({0, 0.57f, 0}, {1.7f, 0.08f, 1.4f}, OLIVE_DARK);
    model.Box({0, 0.75f, -1.3f}, {1.36f, 0.34f, 1.3f}, OLIVE_DARK);
    model.Box({0, 0.92f, 0.68f}, {1.7f, 0.66f, 0.14f}, OLIVE);
    model.MirrorX([&] {
        // The notch from z = -0.7 to -1.84 is the rear wheel arch. Its top at y = 1 clears the
        // wheel, which reaches 0.86, so a larger wheel needs a higher arch.
        model.PrismX({{0.7f, 0.53f},
                      {0.7f, 1.22f},
                      {0.5f, 1.22f},
                      {0.3f, 0.82f},
                      {-0.3f, 0.82f},
                      {-0.48f, 1.22f},
                      {-1.95f, 1.22f},
                      {-1.95f, 0.7f},
                      {-1.84f, 0.7f},
                      {-1.66f, 1},
                      {-0.9f, 1},
                      {-0.7f, 0.53f}},
                     0.8f, 0.87f, OLIVE);
        model.Box({0.82f, 1.02f, -1.28f}, {0.36f, 0.05f, 0.9f}, OLIVE_DARK);
        model.Box({0.72f, 1.08f, -1.96f}, {0.2f, 0.28f, 0.05f}, OLIVE);
        model.Box({0.72f, 1.1f, -1.99f}, {0.12f, 0.07f, 0.02f}, Glowing(SIGNAL_RED, 0.4f));
        BuildChair(model, FRONT_SEAT, CANVAS);
    });
    model.BevelBox({0.62f, 1.26f, -1.55f}, {0.18f, 0.44f, 0.34f}, 0.03f, RUST);
    model.Box({-0.6f, 1.15f, -1.5f}, {0.28f, 0.22f, 0.5f}, WOOD);
    model.Beam({-0.83f, 1.2f, -1.9f}, {-0.83f, 2.7f, -2.05f}, {0.015f, 0.015f}, BLACK);
}

void Cockpit(MeshBuilder& model) {
    model.MirrorX([&] {
        model.Beam({0.8f, 1.24f, 0.72f}, {0.78f, 1.99f, 0.7f}, {0.032f, 0.032f}, OLIVE);
        model.Beam({0.78f, 1.2f, -0.55f}, {0.62f, 1.8f, -0.55f}, {0.06f, 0.06f}, GUNMETAL);
    });
    model.Beam({-0.8f, 1.99f, 0.7f}, {0.8f, 1.99f, 0.7f}, {0.025f, 0.025f}, OLIVE);
    model.Beam({-0.65f, 1.8f, -0.55f}, {0.65f, 1.8f, -0.55f}, {0.06f, 0.06f}, GUNMETAL);
    // Joins the roll bar to the gun's pivot. The bar's height and z are written out again here, so
    // they must change together.
    model.Beam({0, 1.8f, -0.55f}, GUN_PIVOT, {0.06f, 0.06f}, GUNMETAL);
    model.Beam({-FRONT_SEAT.x, 1.14f, 0.66f}, STEERING_HUB, {0.04f, 0.04f}, POLYMER);
    for (const float x : {-0.08f, 0.08f}) model.Cylinder({x, 1.14f, 0.62f}, {x, 1.14f, 0.6f}, 0.055f, WHITE);
    model.Cylinder(GUNNER_SEAT.WithY(0.9f), GUNNER_SEAT.WithY(1.42f), 0.06f, GUNMETAL, 6);
    // The cushion is 0.1 thick about y = 1.45, which puts its top at 1.5, the height of
    // GUNNER_SEAT.
    model.BevelBox(GUNNER_SEAT.WithY(1.45f), {0.36f, 0.1f, 0.36f}, 0.03f, CANVAS);
    model.Box(TAIL_SEAT.WithY(0.92f), {0.7f, 0.07f, 0.4f}, CANVAS);
}

void Body(MeshBuilder& model) {
    Nose(model);
    Tub(model);
    Cockpit(model);
}

/// It faces forwards only, so that the driver sees clearly.
void Windscreen(MeshBuilder& model) {
    // The upper corners are those of the frame that Cockpit draws, so move both together.
    model.Quad({0.8f, 1.25f, 0.72f}, {0.78f, 1.99f, 0.7f}, {-0.78f, 1.99f, 0.7f}, {-0.8f, 1.25f, 0.72f}, Glossy(GLASS));
}

void Wheel(MeshBuilder& model) {
    BuildWheel(model, WHEEL_RADIUS, 0.3f, OLIVE);
}

void SteeringWheel(MeshBuilder& model) {
    // The pairs are radius and distance along the axis, and the last repeats the first to close
    // the rim. The axis is z, about which the wheel turns in its column.
    model.Lathe({}, Vector3::FORWARD, {{0.16f, 0}, {0.175f, 0.018f}, {0.19f, 0}, {0.16f, 0}}, POLYMER, 12);
    for (const float angle : {60.0f, 180.0f, 300.0f})
        model.At({}, {0, 0, angle}, [&] { model.Box({0, 0.085f, 0}, {0.025f, 0.17f, 0.012f}, STEEL); });
}

}  // namespace

void BuildJeep(SceneObject& root) {
    auto& car = root.Add<Car>();
    FitOut(car, JEEP, Model<Body>()).axisAngularDrag = {1.5f, 0.5f, 2.5f};
    // The box spans y = 0.48 to 1.18. Its underside stays above the hubs at 0.43, which leaves
    // room for the wheels to carry the car over rough ground.
    root.Add<BoxCollider>(Vector3(1.8f, 0.7f, 3.95f), Vector3(0, 0.83f, 0));
    AddMesh(root, Model<Body>());
    AddGlass(root, Model<Windscreen>());

    AddCarWheels(car, JEEP.mass, {HUB, WHEEL_RADIUS, 21, 7, Model<Wheel>()});
    car.maxSteer = 32;
    car.turningRadius = 4.6f;
    car.extraStability = 0.55f;
    // The slant belongs to the column, so the wheel below it starts with no rotation of its own
    // and can turn about its own z axis.
    car.steeringWheel =
        root.AddChild("Steering Column", STEERING_HUB, Quaternion::Euler(-32, 180, 0)).AddChild("Steering Wheel");
    AddMesh(*car.steeringWheel, Model<SteeringWheel>());

    // An exit is counted from the seat, so -0.7 from a seat at 0.9 comes out 0.2 above the ground.
    // A doorway is in the root's space. The four doorways meet at their faces but do not overlap,
    // so keep to that when moving one.
    AddHorn(AddSeat(car, root,
                    {.type = Seat::Type::Driver,
                     .position = Scale(FRONT_SEAT, {-1, 1, 1}),
                     .exit = {-1.3f, -0.7f, 0},
                     .doorway = {{-0.95f, 0.3f, -0.6f}, {0.3f, 2.1f, 2.05f}}}),
            1);
    Seat& gunner = AddSeat(car, root,
                           {.type = Seat::Type::Gunner,
                            .position = GUNNER_SEAT,
                            .exit = {1.7f, -1.3f, 0},
                            .doorway = {{-0.95f, 0.3f, -1.6f}, {0.95f, 2.5f, -0.6f}},
                            .pose = Seat::SitAnimation::Quad});
    MountedCameraWeapon& gun = AddSwivelGun(gunner, root, GUN_PIVOT, Gun::MachineGun);
    // Any lower, and it would point at the heads in front.
    gun.maxPitch = 15;
    gun.minPitch = -50;
    AddSeat(car, root,
            {.position = FRONT_SEAT, .exit = {1.3f, -0.7f, 0}, .doorway = {{0.3f, 0.3f, -0.6f}, {0.95f, 2.1f, 0.8f}}});
    // This seat faces backwards, and its exit turns with it: 1.1 ahead of the sitter is z = -2.95,
    // behind the tail.
    AddSeat(car, root,
            {.position = TAIL_SEAT,
             .yaw = 180,
             .exit = {0, -0.7f, 1.1f},
             .doorway = {{-0.8f, 0.3f, -2.05f}, {0.8f, 1.9f, -1.6f}}});
}

}  // namespace anvil
