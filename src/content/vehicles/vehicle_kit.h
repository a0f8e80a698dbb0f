#pragma once

#include <string>

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/sounds/sounds.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "vehicles/car.h"
#include "vehicles/seat.h"

// The pieces that all the vehicle templates are put together from.

namespace anvil {

/// What sets one vehicle apart from another, before its kind's own tuning. Places are in the vehicle's space.
struct VehicleSpec {
    float mass;
    float maxHealth;
    float burnTime;
    /// Crashes up to this speed are free, and each metre a second more costs `crashDamage`.
    float safeSpeed;
    float crashDamage;
    TargetType targetType = TargetType::Unarmored;
    /// Width, height and length, for running soldiers over and for bots to steer by.
    Vector3 size;
    Sound engineSound;
    /// Smoke and fire rise from here.
    Vector3 engine;
};

/// Gives the vehicle's object its body, sounds, effects and sensors, and its map icon in the shape of `model`.
Rigidbody& FitOut(Vehicle& vehicle, const VehicleSpec& spec, const MeshPtr& model);

struct SeatSpec {
    Seat::Type type = Seat::Type::Passenger;
    /// The cushion, and the way that it faces.
    Vector3 position;
    float yaw = 0;
    /// Where the occupant gets off, from the cushion.
    Vector3 exit;
    /// The part of the vehicle that the player points at to take this seat.
    Bounds doorway;
    Seat::SitAnimation pose = Seat::SitAnimation::Chair;
    bool enclosed = false;
};

/// The vehicle's next seat. `position`, `yaw` and `doorway` are in the space of `parent`.
Seat& AddSeat(Vehicle& vehicle, SceneObject& parent, const SeatSpec& spec);

/// A sprung wheel that carries `load` kilograms and lets them bounce at about `frequency` radians a second.
WheelCollider& AddWheel(SceneObject& parent, Vector3 hub, float radius, float load, float frequency);

struct AxleSpec {
    /// The front right hub; the others mirror it.
    Vector3 hub;
    float radius;
    /// Metres a second, and metres a second squared.
    float topSpeed;
    float acceleration;
    MeshPtr model;
};

/// Four driven wheels, of which the front ones steer, and the torque to go with them.
void AddCarWheels(Car& car, float mass, const AxleSpec& spec);

/// A knobbly tyre on a painted rim, about the x axis.
void BuildWheel(MeshBuilder& model, float radius, float width, Color rim);
/// A cushion and a back, about the place of a seat.
void BuildChair(MeshBuilder& model, Vector3 cushion, Color color);
/// For windscreens and canopies.
MeshRenderer& AddGlass(SceneObject& parent, MeshPtr mesh);
/// A frame whose z axis points up, for the parts that turn about their own z; and one that undoes it further down.
SceneObject& AddUprightAxis(SceneObject& parent, std::string name, Vector3 position);
SceneObject& AddLevelFrame(SceneObject& parent, std::string name);

/// Builds the mesh on first use, and shares it from then on.
template <void (*Build)(MeshBuilder&)>
const MeshPtr& Model() {
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        Build(model);
        return model.Build();
    }();
    return mesh;
}

void BuildJeep(SceneObject& root);
void BuildQuadbike(SceneObject& root);
void BuildTank(SceneObject& root);
void BuildHelicopter(SceneObject& root);
void BuildBoat(SceneObject& root);

/// The helicopter probes for the ground from its origin, which therefore has to be above its skids' undersides.
inline constexpr float HELICOPTER_ORIGIN_HEIGHT = 0.4f;

}  // namespace anvil
