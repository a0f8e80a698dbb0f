/*
 * Builds a motor boat on a given root object. The mesh is modelled from simple solids by Hull,
 * Console and Body, with x to the right, y up and z towards the bow. BuildBoat then adds the Boat
 * component, fits it out from the spec, and sets its drag, collider, floats and seats. The seat
 * and pivot constants serve both the mesh and the seats, so that moving one moves the cushion or
 * gun post with it.
 */
#include "vehicles/boat.h"

#include "content/vehicles/mounted_guns.h"
#include "content/vehicles/vehicle_kit.h"
#include "engine/physics/physics.h"

namespace anvil {
namespace {

using namespace palette;

constexpr VehicleSpec BOAT{.mass = 1200,
                           .maxHealth = 500,
                           .burnTime = 8,
                           .safeSpeed = 8,
                           .crashDamage = 12,
                           .size = {2.3f, 1.2f, 5.6f},
                           .engineSound = Sound::BoatEngine,
                           .engine = {0, 0.9f, -2.6f}};
constexpr float DECK = 0.2f;
// How deep the floats lie under the origin, and the depth at which their lift is to balance
// gravity.
constexpr float DRAUGHT = 0.27f;
/// Raised and to one side, to see past the gunner.
constexpr Vector3 HELM_SEAT{0.38f, 0.92f, -1};
constexpr Vector3 GUNNER_SEAT{0, 0.72f, 0.95f};
// The right-hand seat; the left one is its mirror image.
constexpr Vector3 STERN_SEAT{0.48f, 0.56f, -1.95f};
constexpr Vector3 GUN_PIVOT{0, 1.3f, 1.75f};

// A cross-section of the hull, from the right edge of the deck under the keel to the left edge.
// Loft joins neighbouring ribs point to point, so they must keep the same count and order. With a
// keel at -0.3 and a deck at 0.2, the bend lies 45% up, at -0.075.
std::vector<Vector3> Rib(float z, float halfWidth, float keel, float deck) {
    return {{halfWidth, deck, z},
            {halfWidth * 0.85f, Lerp(keel, deck, 0.45f), z},
            {0, keel, z},
            {-halfWidth * 0.85f, Lerp(keel, deck, 0.45f), z},
            {-halfWidth, deck, z}};
}

void Hull(MeshBuilder& model) {
    model.Loft({Rib(-2.45f, 0.95f, -0.3f, DECK), Rib(0.9f, 0.95f, -0.35f, DECK), Rib(2, 0.6f, -0.15f, DECK + 0.08f),
                Rib(2.65f, 0.08f, 0.3f, 0.45f)},
               SLATE);
    // The centre line of the right-hand tube, from stern to bow. MirrorX makes the left one, and
    // the two meet at x = 0.
    const Vector3 tube[] = {{0.95f, 0.36f, -2.5f}, {0.95f, 0.38f, 0.9f}, {0.66f, 0.48f, 2}, {0, 0.6f, 2.7f}};
    constexpr float TUBE = 0.25f;
    model.MirrorX([&] {
        model.Cone(tube[0], tube[0] + Vector3::BACK * 0.4f, TUBE, 0.08f, POLYMER);
        // Starts at 1, as each cylinder runs from the point before. The spheres fill the bends
        // between them and are a little thicker, to cover the seams.
        for (std::size_t i = 1; i < std::size(tube); ++i) {
            model.Cylinder(tube[i - 1], tube[i], TUBE, STEEL.Shaded(0.8f));
            model.Sphere(tube[i], TUBE * 1.02f, STEEL.Shaded(0.8f));
        }
        model.Box({1.19f, 0.37f, -0.8f}, {0.04f, 0.09f, 3.3f}, POLYMER);
    });
    model.Box({0, 0.4f, -2.42f}, {1.6f, 0.45f, 0.1f}, SLATE);
    model.Box({0, DECK, -0.6f}, {1.35f, 0.03f, 3.5f}, WOOD_DARK);
}

void Console(MeshBuilder& model) {
    // The outline is given as z and y, and drawn out along x. It is centred on x = 0, for Body to
    // shift in front of the helmsman.
    model.PrismX({{-0.45f, DECK}, {-0.45f, 1.2f}, {-0.2f, 1.4f}, {-0.05f, 1.4f}, {0.15f, DECK}}, -0.3f, 0.3f, OLIVE,
                 0.04f);
    model.At({0, 1.4f, -0.48f}, {30, 0, 0}, [&] {
        // The profile returns to its first point, which closes it into a ring: the rim of the
        // wheel.
        model.Lathe({}, Vector3::FORWARD, {{0.15f, 0}, {0.165f, -0.02f}, {0.18f, 0}, {0.15f, 0}}, POLYMER, 10);
        model.Beam({}, {0, 0, 0.2f}, {0.3f, 0.025f}, {0.04f, 0.04f}, STEEL);
    });
}

void Body(MeshBuilder& model) {
    Hull(model);
    model.At({HELM_SEAT.x, 0, 0}, [&] { Console(model); });
    for (const Vector3 seat : {HELM_SEAT, GUNNER_SEAT}) {
        // The post reaches from the deck to the underside of the cushion, whose top is the seat's
        // height. For the helm that is 0.2 to 0.82, with the cushion from 0.82 to 0.92.
        model.Box(seat.WithY((DECK + seat.y) / 2 - 0.05f), {0.3f, seat.y - DECK - 0.1f, 0.4f}, OLIVE_DARK);
        model.BevelBox(seat.WithY(seat.y - 0.05f), {0.4f, 0.1f, 0.46f}, 0.03f, CANVAS);
    }
    model.Box({0, 0.38f, STERN_SEAT.z}, {1.45f, 0.34f, 0.45f}, CANVAS);
    model.Cone(GUN_PIVOT.WithY(DECK), GUN_PIVOT, 0.11f, 0.04f, GUNMETAL, 6);
    model.BevelBox({0, 0.88f, -2.68f}, {0.46f, 0.46f, 0.62f}, 0.1f, POLYMER);
    model.Box({0, 0.86f, -2.68f}, {0.47f, 0.06f, 0.63f}, SIGNAL_YELLOW);
    // The outboard's leg goes down to -0.4, just below the deepest part of the keel at -0.35.
    model.Box({0, 0.15f, -2.68f}, {0.14f, 1.1f, 0.26f}, GUNMETAL);
}

}  // namespace

void BuildBoat(SceneObject& root) {
    auto& boat = root.Add<Boat>();
    Rigidbody& body = FitOut(boat, BOAT, Model<Body>());
    // The keel keeps it from skidding, and the water calms its bobbing.
    body.axisDrag = {2.5f, 3.5f, 0.6f};
    body.axisAngularDrag = {3, 2.5f, 3};
    // Slippery enough to back off a beach.
    body.friction = 0.1f;
    // One box stands in for the hull. It covers -0.2 to 0.5 in height and -2.6 to 2.4 in length,
    // so the tip of the bow stands out of it.
    root.Add<BoxCollider>(Vector3(2.2f, 0.7f, 5), Vector3(0, 0.15f, -0.1f));
    AddMesh(root, Model<Body>());

    // Moorings lie along the shores, where the player may stand and watch.
    boat.appearsUnseen = true;
    boat.floatDepth = 0.6f;
    // Where lift grows evenly with depth and is full at `floatDepth`, this makes it equal gravity
    // at DRAUGHT: full lift is 0.6 / 0.27, or about 2.2 times gravity, and 0.27 / 0.6 of that is
    // gravity again. The origin then rides at water level. The minus turns the downward pull into
    // a lift.
    boat.floatAcceleration = -Physics::GRAVITY.y * boat.floatDepth / DRAUGHT;
    boat.speed = 9;
    boat.turnSpeed = 2.4f;
    boat.stability = 0.3f;
    // Three rows of two, spread over length and width, so that a tilted boat is lifted more on its
    // lower side.
    for (const float z : {1.8f, 0.0f, -1.8f})
        for (const float x : {-0.8f, 0.8f})
            boat.floatingSamplers.emplace_back(root.AddChild("Float", {x, -DRAUGHT, z}));

    AddHorn(AddSeat(boat, root,
                    {.type = Seat::Type::Driver,
                     .position = HELM_SEAT,
                     .exit = {1.5f, -0.4f, 0},
                     .doorway = {{-1.15f, -0.3f, -1.7f}, {1.15f, 2.2f, 0.7f}}}),
            0.7f);
    Seat& gunner = AddSeat(boat, root,
                           {.type = Seat::Type::Gunner,
                            .position = GUNNER_SEAT,
                            .exit = {0, -0.2f, 2.4f},
                            .doorway = {{-0.7f, 0.3f, 0.7f}, {0.7f, 1.6f, 2.3f}},
                            .pose = Seat::SitAnimation::Quad});
    MountedCameraWeapon& gun = AddSwivelGun(gunner, root, GUN_PIVOT, Gun::MachineGun);
    gun.maxPitch = 20;
    gun.minPitch = -50;
    // The doorways are about 1 wide around x = -0.48 and 0.48, so they meet in the middle. They
    // end at z = -1.7, where the helm's begins.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 place = Scale(STERN_SEAT, {side, 1, 1});
        AddSeat(boat, root,
                {.position = place,
                 .exit = {side * 1.4f, -0.1f, 0},
                 .doorway = Bounds::Around(place.WithY(0.9f), {1, 1.8f, 0.5f})});
    }
}

}  // namespace anvil
