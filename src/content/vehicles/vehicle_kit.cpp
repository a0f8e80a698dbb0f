/*
 * Supplies what vehicles have in common: body, sounds, effects, map icon, seats and sprung wheels,
 * plus a few shared mesh parts. FitOut is the base step, which copies the spec into the Vehicle
 * and returns the new Rigidbody for further tuning; seats and wheels then join the same object
 * tree. Two small components work on during play: one waits for the vehicle's death and blackens
 * it, the other ties a fire's sound to its flames. Suspension and drive figures are derived from
 * mass, radius and speed, so templates state the behaviour they want instead of forces.
 */
#include "content/vehicles/vehicle_kit.h"

#include <map>

#include "content/effects/effects.h"
#include "content/kit/mesh_picture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"

namespace anvil {
namespace {

// Below 1, the critical value, a wheel settles quickly with a slight overshoot; from 1 upwards it
// would creep back without any bounce.
constexpr float SUSPENSION_DAMPING_RATIO = 0.55f;
constexpr Color SOOT{0.38f, 0.33f, 0.34f, 1};

/// Blackens the vehicle beside it as that explodes, so that nobody takes the wreck for a ride.
class Soot : public Component {
public:
    Ref<Vehicle> vehicle;

    void OnFrame() override {
        if (!vehicle->dead) return;
        // Stops the polling, so that the call below is queued once and not on each frame after the
        // death. That call has to run although the component is disabled by then.
        SetEnabled(false);
        CallLater("Blacken", Vehicle::EXPLODE_TIME, [this] {
            // The tint goes on each part's own material, because shared ones, such as the glass or
            // a tank's belt, would blacken other vehicles too.
            for (Renderer* part : Object().GetAllInChildren<MeshRenderer>()) part->OwnMaterial().tintColor = SOOT;
        });
    }
};

AudioSource& AddSound(SceneObject& object, Sound sound, float minDistance, float maxDistance) {
    auto& source = object.Add<AudioSource>();
    source.clip = SoundClip(sound);
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    return source;
}

/// Keeps the sound of a fire going while its flames show.
class Crackle : public Component {
public:
    // Looping lets one Play last as long as the fire. The IsPlaying test in OnFrame then keeps the
    // sound from starting over on each frame.
    Crackle(ParticleSystem& flames, AudioSource& sound) : flames(&flames), sound(&sound) { sound.loop = true; }

private:
    void OnFrame() override {
        if (!flames->IsPlaying())
            sound->Stop();
        else if (!sound->IsPlaying())
            sound->Play();
    }

    Ref<ParticleSystem> flames;
    Ref<AudioSource> sound;
};

/// Heard by the local player alone, from no direction.
AudioSource& AddCabinSound(SceneObject& root, std::string name, Sound sound, float volume) {
    auto& source = root.AddChild(std::move(name)).Add<AudioSource>();
    source.clip = SoundClip(sound);
    source.spatialBlend = 0;
    source.volume = volume;
    return source;
}

/// White, for the map to dye in a team's colour.
Sprite Blip(const MeshPtr& model) {
    constexpr int SIZE = 64;
    static std::map<MeshPtr, Sprite> blips;
    // Looking up a new mesh inserts an empty sprite, which the test below fills, so each mesh is
    // pictured once. The key is the pointer: Model<> returns the same one each time, whereas a
    // mesh rebuilt for each vehicle would add an entry each time.
    Sprite& blip = blips[model];
    if (!blip) {
        // Seen from straight above. The margin of 5 leaves room for the outline of 4.
        blip = MakeTexture(MeshPicture(*model, {.width = SIZE,
                                                .height = SIZE,
                                                .viewAngles = {90, 0, 0},
                                                .margin = 5,
                                                .silhouette = Color::WHITE,
                                                .outline = 4}));
        blip.texture->mipmaps = true;
    }
    return blip;
}

// The engine's source sits on the root and the others on children, so that BuildTank's
// Require<AudioSource> on the root finds the engine. Its pitch starts at 0 and has to be raised
// before it is heard running.
void AddSounds(Vehicle& vehicle, Sound engineSound) {
    SceneObject& root = vehicle.Object();
    AudioSource& engine = AddSound(root, engineSound, 8, 250);
    engine.loop = true;
    engine.pitch = 0;
    engine.volume = 0.6f;
    vehicle.explosionSound = AddSound(root.AddChild("Explosion Sound"), Sound::BigExplosion, 25, 800);
    vehicle.impactAudio = AddSound(root.AddChild("Impact Sound"), Sound::Crash, 5, 120);
    vehicle.heavyDamageAudio = AddCabinSound(root, "Heavy Hit Sound", Sound::HeavyHit, 1);
    vehicle.fireAlarm = AddCabinSound(root, "Fire Alarm", Sound::FireAlarm, 0.5f);
    vehicle.fireAlarm->loop = true;
}

}  // namespace

Rigidbody& FitOut(Vehicle& vehicle, const VehicleSpec& spec, const MeshPtr& model) {
    SceneObject& root = vehicle.Object();
    root.SetLayer(Vehicle::LAYER);
    vehicle.maxHealth = spec.maxHealth;
    vehicle.burnTime = spec.burnTime;
    vehicle.crashDamageSpeedThrehshold = spec.safeSpeed;
    vehicle.crashDamageMultiplier = spec.crashDamage;
    vehicle.targetType = spec.targetType;
    vehicle.blip = Blip(model);

    const Vector3 half = spec.size / 2;
    // Bots walk along the edge of this footprint.
    constexpr float ELBOW_ROOM = 0.5f;
    // A tank 3.4 wide and 5.8 long gets 1.7 + 0.5 = 2.2 by 2.9 + 0.5 = 3.4 here, and a pathing
    // radius of 2.7.
    vehicle.avoidanceSize = {half.x + ELBOW_ROOM, half.z + ELBOW_ROOM};
    vehicle.pathingRadius = half.x + 1;
    vehicle.ramSize = half;
    // Raised by half its height, the box spans from the origin's level up to size.y.
    vehicle.ramOffset = Vector3::UP * half.y;
    // Centred on the front face and scaled to its full width and height.
    vehicle.blockSensor = root.AddChild("Block Sensor", {0, half.y, half.z});
    vehicle.blockSensor->SetLocalScale({spec.size.x, spec.size.y, 1});

    AddSounds(vehicle, spec.engineSound);
    vehicle.damageParticles = AddSmoke(root, spec.engine, spec.size.x * 0.4f);
    vehicle.burnParticles = AddFire(root, spec.engine, spec.size.x * 0.5f);
    SceneObject& fire = vehicle.burnParticles->Object();
    fire.Add<Crackle>(*vehicle.burnParticles, AddSound(fire, Sound::Burning, 4, 60));
    vehicle.deathParticles = AddExplosion(root, vehicle.ramOffset, 1.2f + spec.size.x * 0.4f);
    root.Add<Soot>().vehicle = vehicle;

    auto& body = root.Add<Rigidbody>(spec.mass);
    // It glances off walls and banks instead of catching on them.
    body.friction = 0.3f;
    return body;
}

Seat& AddSeat(Vehicle& vehicle, SceneObject& parent, const SeatSpec& spec) {
    const Quaternion facing = Quaternion::Euler(0, spec.yaw, 0);
    SceneObject& object = parent.AddChild("Seat", spec.position, facing);
    object.SetLayer(Seat::LAYER);
    // The doorway comes in the parent's space and the collider wants the seat's, hence the inverse
    // turn. Turning a size can make it negative: at a yaw of 90, (1, 2, 3) becomes (-3, 2, 1), and
    // Abs restores (3, 2, 1). The result is exact for quarter turns.
    object.Add<BoxCollider>(Abs(facing.Inverse() * spec.doorway.Size()),
                            facing.Inverse() * (spec.doorway.Center() - spec.position));
    auto& seat = object.Add<Seat>();
    seat.vehicle = vehicle;
    seat.type = spec.type;
    seat.animation = spec.pose;
    seat.enclosed = spec.enclosed;
    seat.exitOffset = spec.exit;
    vehicle.seats.emplace_back(seat);
    return seat;
}

WheelCollider& AddWheel(SceneObject& parent, Vector3 hub, float radius, float load, float frequency) {
    auto& wheel = parent.AddChild("Wheel", hub).Add<WheelCollider>();
    wheel.radius = radius;
    wheel.restLoad = load * -Physics::GRAVITY.y;
    // A mass on a spring swings at sqrt(spring / load), so spring = load * frequency², and
    // critical damping is 2 * load * frequency. A tank's wheel, with 1800 at 7, gets a spring of
    // 88200 and a damper of 13860. The sag at rest is gravity / frequency², whatever the load.
    wheel.spring = load * frequency * frequency;
    wheel.damper = 2 * SUSPENSION_DAMPING_RATIO * load * frequency;
    return wheel;
}

void AddCarWheels(Car& car, float mass, const AxleSpec& spec) {
    constexpr float FREQUENCY = 7.5f;
    // The tail grips better than the nose, so that too fast a bend runs wide instead of into a spin.
    constexpr float FRONT_GRIP = 1.15f;
    constexpr float REAR_GRIP = 1.7f;
    constexpr float PARKING_DECELERATION = 4;
    const float load = mass / 4;
    // The torque that gives one wheel's quarter of the mass 1 metre a second squared. The torques
    // below are multiples of it, so they scale with mass and radius.
    const float torquePerAcceleration = load * spec.radius;
    car.maxTorque = spec.acceleration * torquePerAcceleration;
    for (const float end : {1.0f, -1.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // `spec.hub` is the front right, so the signs mirror it; the order is front left,
            // front right, rear left, rear right.
            WheelCollider& wheel =
                AddWheel(car.Object(), Scale(spec.hub, {side, 1, end}), spec.radius, load, FREQUENCY);
            wheel.forwardFriction.grip = 1.1f;
            wheel.sidewaysFriction.grip = end > 0 ? FRONT_GRIP : REAR_GRIP;
            wheel.rollingResistance = 0.5f * torquePerAcceleration;
            wheel.holdingTorque = 5 * torquePerAcceleration;
            // Makes drag and rolling resistance add up to maxTorque at top speed. With a load of
            // 300, radius 0.4, acceleration 5 and top speed 20, maxTorque is 600 and resistance
            // 60, so the rate is 540 * 0.4 / 20 = 10.8; at 50 radians a second that takes the
            // remaining 540. The acceleration has to exceed 0.5, or the rate is no longer
            // positive.
            wheel.dampingRate = (car.maxTorque - wheel.rollingResistance) * spec.radius / spec.topSpeed;
            // Cancels PARKING_BRAKE_TORQUE, so that the full parking brake slows the car by 4
            // whatever its mass.
            wheel.brakeLeverage = PARKING_DECELERATION * torquePerAcceleration / Car::PARKING_BRAKE_TORQUE;
            AddMesh(wheel.Object().AddChild("Model"), spec.model);
            car.wheels.push_back({.collider = wheel, .motor = true, .steer = end > 0});
        }
    }
}

void BuildWheel(MeshBuilder& model, float radius, float width, Color rim) {
    constexpr int SIDES = 12;
    const float half = width / 2;
    const float shoulder = radius * 0.86f;
    model.Lathe({}, Vector3::RIGHT,
                {{shoulder, -half}, {radius, -half * 0.6f}, {radius, half * 0.6f}, {shoulder, half}}, palette::RUBBER,
                SIDES);
    // Stands 0.01 out of the tyre on each side, and the spokes 0.015 further, so that no faces
    // coincide and flicker.
    model.Cylinder({-half - 0.01f, 0, 0}, {half + 0.01f, 0, 0}, radius * 0.55f, rim, 8);
    // Spokes, which show that it turns.
    for (const float angle : {0.0f, 90.0f})
        model.At({}, {angle, 0, 0}, [&] {
            model.Box({}, {width + 0.05f, radius * 0.85f, radius * 0.16f}, rim.Shaded(0.6f));
        });
}

void BuildChair(MeshBuilder& model, Vector3 cushion, Color color) {
    model.At(cushion, [&] {
        // Its top is at 0 - 0.06 + 0.06 = 0, so `cushion` is the surface sat on, as in a seat's
        // position.
        model.Box({0, -0.06f, 0.05f}, {0.5f, 0.12f, 0.5f}, color);
        model.Beam({0, -0.05f, -0.24f}, {0, 0.55f, -0.31f}, {0.5f, 0.1f}, {0.42f, 0.07f}, color);
    });
}

MeshRenderer& AddGlass(SceneObject& parent, MeshPtr mesh) {
    static const MaterialPtr glass = [] {
        MaterialPtr material = LitMaterial(Color::WHITE.WithAlpha(0.4f));
        material->blend = Blend::Alpha;
        return material;
    }();
    MeshRenderer& renderer = AddMesh(parent.AddChild("Glass"), std::move(mesh), glass);
    renderer.shadowCasting = ShadowCasting::Off;
    return renderer;
}

SceneObject& AddUprightAxis(SceneObject& parent, std::string name, Vector3 position) {
    return parent.AddChild(std::move(name), position, Quaternion::Euler(-90, 0, 0));
}

// Cancels the turn of AddUprightAxis, so it belongs directly under such an axis: meshes below it
// keep the vehicle's directions while the axis itself can move.
SceneObject& AddLevelFrame(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name), {}, Quaternion::Euler(90, 0, 0));
}

}  // namespace anvil
