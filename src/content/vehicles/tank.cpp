/*
 * Builds a tank as a tree of scene objects: a hull, two tracks over wheel colliders, and a tower
 * that carries the cannon, a second turret and the owner's colours. The mesh functions draw one
 * part each about its own pivot, and Model<> shares the result between tanks. BuildTank sets the
 * order: FitOut comes first, since it adds the body and engine sound that later steps require,
 * then the running gear, then the driver's seat, which AddTower gives the main gun. Joints link
 * hull to tower and tower to cannon, so aiming turns real bodies.
 */
#include "vehicles/tank.h"

#include "content/vehicles/instruments.h"
#include "content/vehicles/mounted_guns.h"
#include "content/vehicles/vehicle_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "player/environment/rendering_utilities.h"
#include "ui/quality_level_settings.h"
#include "vehicles/tank_turret.h"
#include "vehicles/vehicle_spawner.h"

namespace anvil {
namespace {

using namespace palette;

// The mass is the hull's alone; with the tower's 1500 and the cannon's 300 the wheels carry 10800.
// The size likewise stops at the hull's roof, 1.7 high, and leaves out the tower and barrel.
constexpr VehicleSpec TANK{.mass = 9000,
                           .maxHealth = 1600,
                           .burnTime = 10,
                           .safeSpeed = 10,
                           .crashDamage = 15,
                           .targetType = TargetType::Armored,
                           .size = {3.4f, 1.7f, 5.8f},
                           .engineSound = Sound::TankEngine,
                           .engine = {0, 1.6f, -2}};
constexpr float TOWER_MASS = 1500;
constexpr float CANNON_MASS = 300;
// In the hull's space. Adding the trunnion puts the barrel at a height of 1.6 + 0.4 = 2 and its
// muzzle 0.1 + 1.1 + 3.5 = 4.7 ahead of the origin. The box in Silhouette repeats that place by
// hand.
constexpr Vector3 TOWER_PIVOT{0, 1.6f, 0.1f};
/// In the tower's space.
constexpr Vector3 TRUNNION{0, 0.4f, 1.1f};
constexpr float BARREL_LENGTH = 3.5f;
constexpr float TRACK_X = 1.35f;
constexpr float TRACK_WIDTH = 0.62f;
/// The track's texture repeats about this often, in metres.
constexpr float TRACK_REPEAT = 0.6f;

void Hull(MeshBuilder& model) {
    model.PrismX({{2.2f, 0.45f}, {2.8f, 1}, {2.8f, 1.2f}, {-2.75f, 1.2f}, {-2.75f, 0.9f}, {-2.4f, 0.45f}}, -1, 1,
                 OLIVE_DARK);
    model.PrismX({{2.88f, 1.12f}, {1.5f, 1.58f}, {-1.2f, 1.58f}, {-1.4f, 1.7f}, {-2.7f, 1.7f}, {-2.85f, 1.12f}}, -1.62f,
                 1.62f, OLIVE, 0.08f);
    // Lies on the sloping front, which falls 0.46 over 1.38, or about 18 degrees. At z = 1.9 the
    // slope is 1.447 high, so this plate, 0.1 thick and centred at 1.47, is partly sunk and shows
    // no gap.
    model.At({0, 1.47f, 1.9f}, {18, 0, 0}, [&] { model.BevelBox({}, {0.7f, 0.1f, 0.5f}, 0.04f, OLIVE_DARK); });
    model.MirrorX([&] {
        // Plates 1.19 long at a spacing of 1.24 leave a seam of 0.05 between neighbours.
        for (int plate = 0; plate < 4; ++plate)
            model.Box({1.68f, 1.04f, 1.83f - plate * 1.24f}, {0.06f, 0.44f, 1.19f},
                      plate % 2 ? OLIVE : OLIVE.Shaded(0.88f));
        model.Box({1.2f, 1.3f, 2.58f}, {0.26f, 0.16f, 0.2f}, OLIVE_DARK);
        model.Box({1.2f, 1.31f, 2.69f}, {0.18f, 0.09f, 0.02f}, Glowing(LAMP, 0.6f));
        model.Box({0.6f, 1.7f, -2.05f}, {0.9f, 0.03f, 1}, GUNMETAL);
        model.Cylinder({0.25f, 1.45f, -2.98f}, {1.15f, 1.45f, -2.98f}, 0.24f, RUST);
    });
}

void Tower(MeshBuilder& model) {
    // Lists half of the outline, from nose to tail. Each point goes on the end and its mirror
    // image on the front, so the loop runs from the left tail round the nose to the right tail
    // without crossing itself. Each ring has eight points in the same order, which lets Loft pair
    // them up. `scale` narrows the width and leaves the length alone.
    const auto ring = [](float y, float scale, float nose) {
        std::vector<Vector3> points;
        for (const Vector2 p :
             {Vector2(0.45f, nose), Vector2(1.2f, nose - 0.7f), Vector2(1.2f, -0.7f), Vector2(0.9f, -1.6f)}) {
            points.emplace_back(p.x * scale, y, p.y);
            points.insert(points.begin(), {-p.x * scale, y, p.y});
        }
        return points;
    };
    // Starts 0.05 below the pivot, at a height of 1.55, so that it dips under the hull's roof at
    // 1.58 and no gap shows as the tower turns.
    model.Cylinder({0, -0.05f, 0}, {0, 0.12f, 0}, 0.9f, GUNMETAL, 10);
    model.Loft({ring(0.1f, 0.88f, 1.1f), ring(0.32f, 1, 1.35f), ring(0.76f, 0.8f, 1)}, OLIVE);
    model.BevelBox({0, 0.5f, -1.78f}, {1.4f, 0.36f, 0.4f}, 0.08f, CANVAS);
    model.Cylinder({-0.5f, 0.76f, -0.5f}, {-0.5f, 0.82f, -0.5f}, 0.3f, OLIVE_DARK);
    model.Beam({-0.65f, 0.7f, -1.4f}, {-0.65f, 2.5f, -1.55f}, {0.02f, 0.02f}, BLACK);
    model.MirrorX([&] {
        for (const float z : {0.1f, 0.26f, 0.42f})
            model.Cylinder({1.08f, 0.48f, z}, {1.24f, 0.7f, z + 0.12f}, 0.055f, GUNMETAL, 5);
    });
}

// Modelled about the trunnion with the barrel along z, so that pitching the object swings the
// muzzle. BARREL_LENGTH is also the firing point that AddTower passes to Arm.
void Cannon(MeshBuilder& model) {
    model.BevelBox({0, 0, 0.15f}, {0.7f, 0.46f, 0.6f}, 0.1f, OLIVE_DARK);
    model.Essential([&] { model.Cone({0, 0, 0.4f}, {0, 0, BARREL_LENGTH}, 0.13f, 0.085f, OLIVE); });
    model.Cylinder({0, 0, 1.6f}, {0, 0, 2.1f}, 0.15f, OLIVE_DARK);
    model.BevelBox({0, 0, BARREL_LENGTH - 0.15f}, {0.3f, 0.2f, 0.36f}, 0.04f, GUNMETAL);
}

/// Panels on the tower's flanks and a pennant on its aerial.
void Colours(MeshBuilder& model) {
    model.Essential([&] {
        model.MirrorX([&] {
            // Follows the upper flank in Tower, which goes from 1.2 out at a height of 0.32 to
            // 0.96 at 0.76 and so leans in by atan(0.24 / 0.44) = 28.6 degrees. At 0.54 the wall
            // stands at 1.08, and 1.09 keeps the paint just proud of it. If the rings change, this
            // has to follow.
            model.At({1.09f, 0.54f, -0.35f}, {0, 0, 28.6f}, [&] { model.Box({}, {0.03f, 0.36f, 0.6f}, TeamPaint()); });
        });
        model.Sheet({{-0.65f, 2.5f, -1.55f}, {-0.65f, 2.05f, -1.52f}, {-0.45f, 2.25f, -2.3f}}, TeamPaint());
        model.Box({0, 0.52f, -1.99f}, {0.9f, 0.2f, 0.03f}, TeamPaint());
    });
}

// The running gear is modelled about the track's own origin, `DEFAULT_TRACK_HEIGHT` above the ground.

void RoadWheels(MeshBuilder& model) {
    const auto wheel = [&](float y, float z, float radius) {
        model.Cylinder({-0.26f, y, z}, {0.26f, y, z}, radius, RUBBER, 8);
        model.Cylinder({-0.28f, y, z}, {0.28f, y, z}, radius * 0.7f, OLIVE_DARK, 6);
    };
    // These reach down to -0.26 - 0.39 = -0.65, just into the belt's ground run, whose inner face
    // is at -0.63, so they appear to rest on it.
    for (int i = -2; i <= 2; ++i) wheel(-0.26f, i * 0.86f, 0.39f);
    for (const float z : {-2.42f, 2.42f}) wheel(0.06f, z, 0.3f);
}

void Belt(MeshBuilder& model) {
    constexpr float THICKNESS = 0.07f;
    // As (z, y), forwards along the top and back along the ground. The direction matters: it makes
    // Cross(RIGHT, direction) point into the loop, straight down on the top run. Reversed, the
    // belt would thicken outwards.
    const MeshBuilder::Outline loop{{-2.5f, 0.42f}, {2.5f, 0.42f},   {2.8f, 0.1f},    {2.6f, -0.26f},
                                    {1.85f, -0.7f}, {-1.85f, -0.7f}, {-2.6f, -0.26f}, {-2.8f, 0.1f}};
    const Vector3 half(TRACK_WIDTH / 2, 0, 0);
    model.Essential([&] {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Vector2 next = loop[(i + 1) % loop.size()];
            const Vector3 from(0, loop[i].y, loop[i].x);
            const Vector3 to(0, next.y, next.x);
            const Vector3 inwards = Cross(Vector3::RIGHT, (to - from).Normalized()) * THICKNESS;
            // Whole repeats make the links join at the corners: the top run, 5 / 0.6 = 8.3, gets 8
            // and a 0.44 corner gets 1. Without the minimum, a side shorter than half a repeat
            // could round to none and leave a hole.
            const int repeats = std::max(RoundToInt(Distance(from, to) / TRACK_REPEAT), 1);
            for (int piece = 0; piece < repeats; ++piece) {
                // The texture's u runs against the belt's travel, so that a rising offset moves the links along with
                // it.
                const Vector3 a = Lerp(from, to, (piece + 1.0f) / repeats);
                const Vector3 d = Lerp(from, to, static_cast<float>(piece) / repeats);
                model.Quad(a + half, a - half, d - half, d + half, WHITE);
                for (const Vector3 side : {half, -half})
                    model.Quad(a + side, a + side + inwards, d + side + inwards, d + side, WHITE);
            }
        }
    });
}

// Made once and shared by all belts. One repeat holds two links of 8 texels: two black, two dark
// rock and four gunmetal. The texture has to wrap, because scrolling carries u beyond 1.
const MaterialPtr& BeltMaterial() {
    static const MaterialPtr material = [] {
        Bitmap links(16, 1);
        for (int x = 0; x < links.width; ++x)
            links.At(x, 0) = Pixel::From(x % 8 < 2 ? BLACK : x % 8 < 4 ? ROCK_DARK : GUNMETAL);
        MaterialPtr belt = LitMaterial();
        belt->mainTexture = MakeTexture(std::move(links));
        belt->mainTexture->repeat = belt->mainTexture->mipmaps = true;
        belt->doubleSided = true;
        return belt;
    }();
    return material;
}

// Makes one side's three wheel colliders and the track drawn over them, and hands both back
// through the references. `side` is -1 for left and 1 for right; the wheels are appended front,
// rear, middle. Road wheels and belt are separate objects, so that the scroller sits on the belt
// alone.
void AddRunningGear(Tank& tank, float side, Tank::Wheels& wheels, Ref<SceneObject>& track, Ref<UvOffset>& scroller) {
    constexpr float TOP_SPEED = 11;
    constexpr float REACH = Tank::WHEEL_DISTANCE / 2;
    constexpr float RADIUS = Tank::DEFAULT_WHEEL_HEIGHT;
    for (const float z : {REACH, -REACH, 0.0f}) {
        WheelCollider& wheel =
            AddWheel(tank.Object(), {side * TRACK_X, RADIUS, z}, RADIUS, (TANK.mass + TOWER_MASS + CANNON_MASS) / 6, 7);
        wheel.suspensionTravel = 0.3f;
        wheel.forwardFriction.grip = 0.85f;
        // It holds its line by the middle wheels, and lets the ends slide round them.
        wheel.sidewaysFriction.grip = z == 0 ? 2.6f : 0.08f;
        // At 11 metres a second a wheel spins at TOP_SPEED / RADIUS, and this rate times that spin
        // equals maxTorque, so drive and drag cancel there. maxTorque is read once, here, so it
        // has to be final by now.
        wheel.dampingRate = tank.maxTorque * RADIUS / TOP_SPEED;
        wheel.brakeLeverage = 2000;
        wheel.holdingTorque = 4000;
        wheels.emplace_back(wheel);
    }
    track = AddUprightAxis(tank.Object(), "Track", {side * TRACK_X, Tank::DEFAULT_TRACK_HEIGHT, 0});
    AddMesh(AddLevelFrame(*track, "Road Wheels"), Model<RoadWheels>());
    SceneObject& belt = AddLevelFrame(*track, "Belt");
    AddMesh(belt, Model<Belt>(), BeltMaterial());
    scroller = belt.Add<UvOffset>();
}

/// Each balances on its pivot, so that neither gravity nor driving pulls the aim off.
Rigidbody& AddBalancedBody(SceneObject& object, float mass) {
    auto& body = object.Add<Rigidbody>(mass);
    body.SetCenterOfMass({});
    return body;
}

void AddTower(Tank& tank, Seat& driver) {
    SceneObject& tower = tank.Object().AddChild("Tower", TOWER_PIVOT);
    AddMesh(tower, Model<Tower>());
    tower.Add<BoxCollider>(Vector3(2.2f, 0.7f, 2.8f), Vector3(0, 0.42f, -0.2f));
    tank.towerRigidbody = AddBalancedBody(tower, TOWER_MASS);
    tank.towerRigidbody->inertiaScale = 0.3f;
    auto& ring = tower.Add<ConfigurableJoint>();
    ring.connectedBody = tank.Object().Require<Rigidbody>();
    ring.secondaryAxis = Vector3::BACK;
    // Zero limits lock two of the joint's axes and leave the third free for a full traverse.
    ring.lowLimit = {0, 0, -ConfigurableJoint::FREE};
    ring.highLimit = {0, 0, ConfigurableJoint::FREE};
    ring.slerpDrive = {200000, 5000, 25000};
    tank.towerJoint = ring;

    SceneObject& cannon = tower.AddChild("Cannon", TRUNNION);
    AddMesh(cannon, Model<Cannon>());
    AddBalancedBody(cannon, CANNON_MASS).inertiaScale = 0.5f;
    auto& trunnion = cannon.Add<HingeJoint>();
    // Hinged to the tower instead of the hull, so that the cannon goes round with it and the hinge
    // deals with pitch alone.
    trunnion.connectedBody = tank.towerRigidbody;
    trunnion.spring = {80000, 1500};
    trunnion.limits = {-20, 10};

    auto& gun = cannon.Add<TankTurret>();
    Arm(gun, Gun::TankCannon, cannon, {0, 0, BARREL_LENGTH}, Model<Cannon>());
    gun.towerJoint = ring;
    gun.cannonJoint = trunnion;
    gun.camera = AddGunCamera(cannon, {-0.5f, 0.9f, -1.1f}, 60);
    driver.weapon = gun;
    driver.hud = AddTankSight(gun.camera->Object(), tank.Object(), tower);
    tank.tankMainTurrent = gun;
    tank.tankAnotherTurrent = AddRingTurret(tank, tower, {0.42f, 0.74f, -0.65f}, 3.6f);

    SceneObject& marker = tower.AddChild("Owner Indicator");
    auto& variants = marker.Add<QualitySwitcher>();
    variants.hqLevel = 0;
    variants.hqObject = marker.AddChild("Colours");
    AddMesh(*variants.hqObject, Model<Colours>());
    tank.ownerIndicator = marker.Add<OwnerIndicator>();
    // Lists the painted child and not the marker, which holds the indicator that the tank refers
    // to.
    tank.autoDestroyOnKill = {variants.hqObject};
}

// Serves the map icon alone. The box is 0.7 wide where the barrel is about 0.3, so that it still
// shows in a picture of 64 pixels.
void Silhouette(MeshBuilder& model) {
    model.Add(*Model<Hull>());
    model.Box({0, 2, 3}, {0.7f, 0.3f, 4}, OLIVE);
}

}  // namespace

void BuildTank(SceneObject& root) {
    auto& tank = root.Add<Tank>();
    // The drag about y is what limits its rate of turn.
    FitOut(tank, TANK, Model<Silhouette>()).axisAngularDrag = {1.5f, 1.4f, 1.5f};
    root.Require<AudioSource>().playOnAwake = true;
    // Spans heights from 0.575 to 1.625, which leaves the ground to the wheels; the tower has a
    // box of its own.
    root.Add<BoxCollider>(Vector3(3.3f, 1.05f, 5.5f), Vector3(0, 1.1f, 0));
    AddMesh(root, Model<Hull>());
    tank.extraStability = 0.7f;
    // 2 * PI / 60 turns revolutions a minute into radians a second, and the division turns metres
    // of belt into texture repeats. The wheel's radius is not included.
    tank.trackUvSpeedMultiplier = 2 * PI / 60 / TRACK_REPEAT;
    AddRunningGear(tank, -1, tank.wheelCollidersLeft, tank.tracksLeft, tank.trackOffsetLeft);
    AddRunningGear(tank, 1, tank.wheelCollidersRight, tank.tracksRight, tank.trackOffsetRight);

    // The seat is made before AddTower runs, so the driver precedes whatever the tower adds to the
    // list. The exit lies 2.6 to the left, clear of the hull's collider at 1.65, and at a height
    // of 0.95 - 0.7 = 0.25.
    AddTower(tank, AddSeat(tank, root,
                           {.type = Seat::Type::Driver,
                            .position = {0, 0.95f, 0.1f},
                            .exit = {-2.6f, -0.7f, 0},
                            .doorway = {{-1.7f, 0.3f, -2.85f}, {1.7f, 2.1f, 2.85f}},
                            .enclosed = true}));
}

}  // namespace anvil
