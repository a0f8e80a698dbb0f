/*
 * Builds a helicopter on a given root object. The airframe, canopy, rotor blades and rotor blur
 * are separate models, since the glass, the turning parts and the see-through disc are added in
 * different ways. BuildHelicopter first fits out the root with the body and flight values, then
 * hangs an "Airframe" child below it, which carries the meshes, colliders, rotor and crew. Places
 * in the airframe are measured from the ground under the mast, not from the root. The rotor must
 * have its own child object, so that it can turn apart from the rest.
 */
#include "vehicles/helicopter.h"

#include "content/vehicles/instruments.h"
#include "content/vehicles/mounted_guns.h"
#include "content/vehicles/vehicle_kit.h"
#include "engine/audio/audio_source.h"

namespace anvil {
namespace {

using namespace palette;

constexpr VehicleSpec HELICOPTER{.mass = 1800,
                                 .maxHealth = 550,
                                 .burnTime = 12,
                                 .safeSpeed = 6,
                                 .crashDamage = 60,
                                 .targetType = TargetType::Air,
                                 .size = {2.6f, 2, 6},
                                 .engineSound = Sound::HelicopterRotor,
                                 .engine = {0, 2, -1.4f}};
constexpr Color PAINT = Color::Hex(0x5f6f63);
constexpr Color TRIM = Color::Hex(0x434e48);

// Places in the airframe, whose origin is on the ground under the mast.
constexpr Vector3 FRONT_SEAT{0.38f, 1.05f, 0.75f};
// The right-hand bench; mesh and seats are mirrored from it.
constexpr Vector3 BENCH_SEAT{1.08f, 1.05f, -0.35f};
// The centre of the right-hand rocket pod.
constexpr Vector3 POD{1.35f, 1.3f, -1.2f};
constexpr float POD_LENGTH = 1.1f;
constexpr Vector3 ROTOR_HUB{0, 2.95f, 0};
constexpr float ROTOR_RADIUS = 4.6f;
// Must divide the number of sectors in Blur, where the fade starts afresh for each blade.
constexpr int BLADES = 4;

using Ring = std::vector<Vector3>;

/// A cross-section of the fuselage: a box with its corners cut.
Ring Section(float z, float halfWidth, float bottom, float top) {
    // The two limits keep the outline from crossing itself: the cuts take at most 45% of the half
    // width and 30% of the height. A ring 0.86 in half width and from 0.55 to 2.32 in height gets
    // min(0.387, 0.531) = 0.387.
    const float cut = Min(halfWidth * 0.45f, (top - bottom) * 0.3f);
    const float inner = halfWidth - cut;
    // Eight points, in the same order for any ring, so that Loft joins corner to corner.
    return {{inner, top, z},     {halfWidth, top - cut, z},     {halfWidth, bottom + cut, z}, {inner, bottom, z},
            {-inner, bottom, z}, {-halfWidth, bottom + cut, z}, {-halfWidth, top - cut, z},   {-inner, top, z}};
}

/// An arch of the canopy, from sill to sill.
Ring Arch(float z, float halfWidth, float sill, float top) {
    // The sides rise straight for 70% of the height before they lean in. From a sill at 1.05 to a
    // top at 2.3 that is 1.925. Cabin picks points by index: 1 is the right shoulder and 2 the
    // right end of the top.
    const float shoulder = Lerp(sill, top, 0.7f);
    return {{halfWidth, sill, z},         {halfWidth, shoulder, z},  {halfWidth * 0.55f, top, z},
            {-halfWidth * 0.55f, top, z}, {-halfWidth, shoulder, z}, {-halfWidth, sill, z}};
}

// From back to front. The glass and its frame are both made from these arches, so that the beams
// stay on the edges of the panes.
std::vector<Ring> CanopyArches() {
    return {Arch(0.25f, 0.84f, 1.05f, 2.3f), Arch(1.2f, 0.82f, 1.05f, 2.26f), Arch(1.95f, 0.66f, 1.05f, 1.85f),
            Arch(2.4f, 0.32f, 1.05f, 1.25f)};
}

void Cabin(MeshBuilder& model) {
    model.Loft({Section(0.25f, 0.86f, 0.55f, 1.22f), Section(1.3f, 0.85f, 0.55f, 1.22f), Section(2, 0.68f, 0.65f, 1.2f),
                Section(2.55f, 0.28f, 0.88f, 1.16f)},
               PAINT);
    const std::vector<Ring> arches = CanopyArches();
    // Five beams along the six points of the second arch make the frame across the cockpit.
    for (std::size_t i = 1; i < arches[1].size(); ++i)
        model.Beam(arches[1][i - 1], arches[1][i], {0.045f, 0.045f}, TRIM);
    model.MirrorX([&] {
        model.Beam(arches[0][2], arches[1][2], {0.045f, 0.045f}, TRIM);
        // Runs along the shoulders from the second arch to the last. Starting at 3 would read past
        // the four arches.
        for (const int arch : {1, 2}) model.Beam(arches[arch][1], arches[arch + 1][1], {0.03f, 0.03f}, TRIM);
        BuildChair(model, FRONT_SEAT + Vector3::UP * 0.1f, LEATHER);
    });
    model.Box({0, 1.27f, 1.76f}, {0.4f, 0.2f, 0.12f}, POLYMER);
    // Tilted as a whole, so the dials and the screen are placed in the panel's own frame, on its
    // rear side towards the crew.
    model.At({0, 1.44f, 1.76f}, {25, 0, 0}, [&] {
        model.BevelBox({}, {1.15f, 0.26f, 0.1f}, 0.04f, POLYMER);
        for (const float x : {-0.46f, -0.3f, 0.3f, 0.46f})
            model.Cylinder({x, 0.03f, -0.06f}, {x, 0.03f, 0}, 0.055f, Glowing(STEEL, 0.5f));
        model.Box({0, 0.02f, -0.05f}, {0.3f, 0.17f, 0.02f}, Glowing(PINE, 0.8f));
    });
}

void Tail(MeshBuilder& model) {
    constexpr Vector3 FAN{0, 1.95f, -5.6f};
    model.Essential([&] {
        model.Loft({Section(-2.2f, 0.3f, 1.5f, 2.12f), Section(-5.2f, 0.12f, 1.8f, 2.08f)}, PAINT);
    });
    // A ring around the x axis, its profile closed by repeating the first point. Its hole has a
    // radius of 0.38.
    model.Lathe(FAN, Vector3::RIGHT, {{0.38f, -0.1f}, {0.56f, -0.07f}, {0.56f, 0.07f}, {0.38f, 0.1f}, {0.38f, -0.1f}},
                PAINT, 10);
    // Each bar passes through the centre and makes two blades, so three of them, 60 degrees apart,
    // make six. A bar reaches 0.39 each way and just enters the ring.
    for (const float angle : {0.0f, 60.0f, 120.0f})
        model.At(FAN, {angle, 0, 0}, [&] { model.Box({}, {0.03f, 0.78f, 0.09f}, POLYMER); });
    model.PrismX({{-5.3f, 2.4f}, {-5.95f, 3.25f}, {-6.3f, 3.25f}, {-6, 2.3f}}, -0.04f, 0.04f, PAINT);
    // Slightly larger than the fin's tip on the outside, so that the paint lies over it and the
    // two surfaces do not flicker.
    model.PrismX({{-5.78f, 3.02f}, {-5.95f, 3.26f}, {-6.31f, 3.26f}, {-6.24f, 3.02f}}, -0.05f, 0.05f, SIGNAL_YELLOW);
    // Seen from above, as x and z: one plate through the boom makes both halves of the tailplane.
    model.PrismY({{0, -4}, {0.95f, -4.25f}, {0.95f, -4.55f}, {-0.95f, -4.55f}, {-0.95f, -4.25f}}, 1.92f, 1.97f, TRIM);
}

// Modelled around its own centre, because it is used twice: placed on the airframe at POD, and
// handed to Arm as the weapon's model.
void Pod(MeshBuilder& model) {
    model.Lathe({}, Vector3::FORWARD, {{0.12f, -POD_LENGTH / 2}, {0.21f, -0.35f}, {0.21f, POD_LENGTH / 2}}, OLIVE_DARK);
    model.Cylinder({0, 0, 0.3f}, {0, 0, 0.38f}, 0.218f, SIGNAL_YELLOW);
    // Four rocket tips that stick out 0.12 beyond the front of the tube.
    for (const Vector2 tube : {Vector2(0.1f, 0), Vector2(-0.1f, 0), Vector2(0, 0.1f), Vector2(0, -0.1f)})
        model.Cone({tube.x, tube.y, POD_LENGTH / 2}, {tube.x, tube.y, POD_LENGTH / 2 + 0.12f}, 0.05f, 0, SIGNAL_RED, 4);
}

void Airframe(MeshBuilder& model) {
    Cabin(model);
    Tail(model);
    // The first ring overlaps the cabin by 0.02 and the last one overlaps the tail boom by 0.05,
    // so that no gap opens at the joints.
    model.Loft({Section(0.27f, 0.86f, 0.55f, 2.32f), Section(-1, 0.84f, 0.58f, 2.32f),
                Section(-1.7f, 0.6f, 0.95f, 2.25f), Section(-2.25f, 0.3f, 1.5f, 2.12f)},
               PAINT);
    model.Loft({Section(0.55f, 0.22f, 2.25f, 2.4f), Section(0.15f, 0.45f, 2.2f, 2.68f),
                Section(-1.2f, 0.45f, 2.2f, 2.66f), Section(-1.9f, 0.22f, 2.1f, 2.38f)},
               TRIM);
    model.Cylinder(ROTOR_HUB.WithY(2.6f), ROTOR_HUB, 0.08f, STEEL, 6);
    model.MirrorX([&] {
        model.Cylinder({0.3f, 2.42f, -1.3f}, {0.45f, 2.45f, -1.85f}, 0.12f, GUNMETAL, 6);
        model.Box({0.85f, 1.55f, -0.35f}, {0.03f, 0.8f, 0.75f}, TRIM);
        model.Box(BENCH_SEAT + Vector3(0, -0.04f, 0), {0.5f, 0.07f, 0.8f}, CANVAS);
        // The stub wing that carries the pod. It ends 0.1 beyond the pod's centre line.
        model.Beam({0.7f, 1.6f, POD.z}, {POD.x + 0.1f, 1.52f, POD.z}, {0.55f, 0.1f}, {0.4f, 0.06f}, PAINT);
        model.At(POD, [&] { Pod(model); });
        // The skid is 0.08 thick around a height of 0.04, so its underside lies at 0, on the
        // ground.
        model.Essential([&] { model.Beam({1.1f, 0.04f, -1.4f}, {1.1f, 0.04f, 1.7f}, {0.08f, 0.08f}, GUNMETAL); });
        model.Beam({1.1f, 0.04f, 1.68f}, {1.1f, 0.24f, 2.05f}, {0.08f, 0.08f}, GUNMETAL);
        for (const float z : {1.1f, -0.85f}) model.Beam({0.6f, 0.68f, z}, {1.1f, 0.05f, z}, {0.07f, 0.07f}, GUNMETAL);
    });
}

void Canopy(MeshBuilder& model) {
    model.Loft(CanopyArches(), Glossy(GLASS));
}

// The rotor is modelled in its own frame, where z is up.

void Blades(MeshBuilder& model) {
    model.Cylinder({0, 0, -0.08f}, {0, 0, 0.08f}, 0.25f, GUNMETAL, 6);
    for (int blade = 0; blade < BLADES; ++blade) {
        // Blades stand at 45, 135, 225 and 315 degrees, the same directions that Silhouette uses.
        model.At({}, {0, 0, 45 + blade * 360.0f / BLADES}, [&] {
            model.Essential([&] {
                // Reaches from 0.1 to 4.3, where the yellow tip takes over up to the full radius
                // of 4.6.
                model.Box({0, ROTOR_RADIUS / 2 - 0.1f, 0}, {0.26f, ROTOR_RADIUS - 0.4f, 0.03f}, POLYMER);
            });
            model.Box({0, ROTOR_RADIUS - 0.15f, 0}, {0.26f, 0.3f, 0.03f}, SIGNAL_YELLOW);
        });
    }
}

// A disc of 24 triangles around the hub, in place of blades too fast to see. The rim is worked out
// by sector number, and number 24 comes round to where 0 began.
void Blur(MeshBuilder& model) {
    constexpr int SECTORS = 24;
    const auto rim = [](int sector) {
        return Vector3(std::cos(2 * PI * sector / SECTORS), std::sin(2 * PI * sector / SECTORS), 0) * ROTOR_RADIUS;
    };
    model.Essential([&] {
        for (int sector = 0; sector < SECTORS; ++sector) {
            // Each blade trails off into the disc.
            const float opacity = 0.08f + 0.05f * (sector % (SECTORS / BLADES));
            // With 24 sectors and 4 blades the opacity climbs over 6 sectors, from 0.08 to 0.33 in
            // steps of 0.05, and then drops back.
            model.Sheet({{}, rim(sector), rim(sector + 1)}, POLYMER.WithAlpha(opacity));
        }
    });
}

void Silhouette(MeshBuilder& model) {
    model.Add(*Model<Airframe>());
    for (const float angle : {45.0f, -45.0f})
        model.At(ROTOR_HUB, {0, angle, 0}, [&] { model.Box({}, {0.5f, 0.1f, 2 * ROTOR_RADIUS}, POLYMER); });
}

void AddRotor(Helicopter& helicopter, SceneObject& airframe) {
    // Static, so that one material serves the discs of all helicopters. It is white, which leaves
    // colour and opacity to the mesh.
    static const MaterialPtr blur = UnlitMaterial(Color::WHITE, Blend::Alpha);
    // The mast holds the upright frame, and the rotor is its child, so the rotor can turn about
    // its own z without disturbing that frame.
    helicopter.rotor = AddUprightAxis(airframe, "Mast", ROTOR_HUB).AddChild("Rotor");
    AddMesh(*helicopter.rotor, Model<Blades>());
    MeshRenderer& disc = AddMesh(helicopter.rotor->AddChild("Blur"), Model<Blur>(), blur);
    disc.shadowCasting = ShadowCasting::Off;
    // Starts switched off, as a rotor at rest shows its blades.
    disc.SetEnabled(false);
}

void AddRocketPods(Helicopter& helicopter, SceneObject& airframe, Seat& pilot) {
    constexpr Vector3 EYE{0, 0.85f, 0.2f};
    // Counted from the pods' centre: -1.2 + 1.6 puts the muzzles at z = 0.4, while the benches end
    // at 0.05.
    constexpr float MUZZLE_Z = 1.6f;
    // The weapon stands midway between the pods, and its muzzles lie to either side at the pods'
    // distance.
    SceneObject& object = airframe.AddChild("Rocket Pods", {0, POD.y, POD.z});
    auto& pods = object.Add<AlternatingMountedWeapon>();
    Arm(pods, Gun::RocketPods, object, {0, 0, MUZZLE_Z}, Model<Pod>());
    // They start ahead of the passengers on the benches.
    for (const float side : {-1.0f, 1.0f})
        pods.muzzles.emplace_back(object.AddChild("Pod Muzzle", {side * POD.x, 0, MUZZLE_Z}));
    pilot.weapon = pods;
    pilot.hud = AddFlightInstruments(pilot.Object(), EYE);
    // The pilot's seat and the helicopter refer to the same weapon, so both must be changed if it
    // is replaced.
    helicopter.helicopterMainWeapon = pods;
}

// The pilot sits on the left and the gunner on the right, with their doorways meeting at x = 0.5.
// The pilot's seat must exist before the rocket pods, which are put into its weapon and HUD
// fields.
void AddCrew(Helicopter& helicopter, SceneObject& airframe) {
    Seat& pilot = AddSeat(helicopter, airframe,
                          {.type = Seat::Type::Pilot,
                           .position = Scale(FRONT_SEAT, {-1, 1, 1}),
                           .exit = {-1.5f, -0.85f, 0.3f},
                           .doorway = {{-0.95f, 0.4f, 0.1f}, {0.5f, 2.3f, 2.6f}}});
    AddRocketPods(helicopter, airframe, pilot);
    Seat& gunner = AddSeat(helicopter, airframe,
                           {.type = Seat::Type::Gunner,
                            .position = FRONT_SEAT,
                            .exit = {1.5f, -0.85f, 0.3f},
                            .doorway = {{0.5f, 0.4f, 0.1f}, {0.95f, 2.3f, 1.6f}}});
    AddSwivelGun(gunner, airframe, {0, 0.52f, 2.15f}, Gun::ChinGun);
    // The yaw turns each bench seat outwards, to -90 or 90 degrees. The exit is counted from the
    // turned seat, so the same 1.1 ahead leads out over the skid on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 bench = Scale(BENCH_SEAT, {side, 1, 1});
        AddSeat(helicopter, airframe,
                {.position = bench,
                 .yaw = side * 90,
                 .exit = {0, -0.85f, 1.1f},
                 .doorway = Bounds::Around(bench.WithY(1.35f), {0.6f, 1.7f, 0.9f})});
    }
}

}  // namespace

void BuildHelicopter(SceneObject& root) {
    auto& helicopter = root.Add<Helicopter>();
    Rigidbody& body = FitOut(helicopter, HELICOPTER, Model<Silhouette>());
    // The rotor's steadying effect: the controls set a rate of turn, which dies away when they are let go.
    body.axisAngularDrag = {2.5f, 2.2f, 2.5f};
    // The fuselage slips sideways less easily than forwards.
    body.axisDrag = {0.35f, 0.3f, 0};
    // With the rotor carrying most of its weight, the skids must still hold it.
    body.friction = 2;
    // Given in the root's frame, which lies HELICOPTER_ORIGIN_HEIGHT above the airframe's.
    body.SetCenterOfMass({0, 0.6f, 0});
    // Taken rather than added, so it must be on the root by now; keep this after FitOut.
    auto& rotorSound = root.Require<AudioSource>();
    rotorSound.playOnAwake = true;
    rotorSound.minDistance = 30;
    rotorSound.maxDistance = 500;
    helicopter.manouverability = 16;
    helicopter.rotorForce = 7;
    helicopter.counterForceMultiplier = 0.5f;
    helicopter.crashSkipsBurn = true;
    helicopter.directJavelinPath = true;
    helicopter.spotChanceMultiplier = 5;

    // Lowered by the height of the root's origin, so that a height of 0 in the airframe is the
    // ground when the helicopter stands.
    SceneObject& airframe = root.AddChild("Airframe", Vector3::DOWN * HELICOPTER_ORIGIN_HEIGHT);
    AddMesh(airframe, Model<Airframe>());
    AddGlass(airframe, Model<Canopy>());
    // The canopy stops no bullet.
    airframe.Add<BoxCollider>(Vector3(1.6f, 0.6f, 2), Vector3(0, 0.88f, 1.25f));
    // Starts at z = 0.25, where the box for the nose ends, and reaches back to -1.85. The tail's
    // box begins at -1.9.
    airframe.Add<BoxCollider>(Vector3(1.6f, 2.1f, 2.1f), Vector3(0, 1.63f, -0.8f));
    airframe.Add<BoxCollider>(Vector3(0.4f, 0.6f, 4.2f), Vector3(0, 1.9f, -4));
    // The skids' boxes reach down to 0, lower than the other boxes, so the helicopter stands on
    // them.
    for (const float side : {-1.1f, 1.1f})
        airframe.Add<BoxCollider>(Vector3(0.2f, 0.3f, 3.3f), Vector3(side, 0.15f, 0.2f));
    AddRotor(helicopter, airframe);
    AddCrew(helicopter, airframe);
}

}  // namespace anvil
