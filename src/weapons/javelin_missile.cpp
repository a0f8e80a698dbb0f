/*
 * Flies the missile by setting its velocity before the base class's step. Until the thrust timer
 * ends nothing here steers it; then `Ignite` runs once and `Steer` bends the velocity toward
 * `WantedHeading`, which also switches from climb to dive and decides when a dive has missed.
 */
#include "weapons/javelin_missile.h"

#include "actors/actor.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"

namespace anvil {
namespace {

constexpr float INHERITED_VELOCITY = 0.9f;
constexpr float STEEPEST_CLIMB = 3;  // metres up for each metre ahead
constexpr float STEEP_DIVE_DOT = 0.8f;

}  // namespace

void JavelinMissile::OnFirstFrame() {
    Rocket::OnFirstFrame();
    velocity = Object().Forward() * ejectSpeed;
    if (source) velocity += source->Velocity() * INHERITED_VELOCITY;
    thrustStartAction.Start();
    inaccurateDiveAction.Start();
    light->SetEnabled(false);
    trailParticles->Stop(true);
}

void JavelinMissile::OnFrame() {
    if (thrustStartAction.TrueDone()) {
        if (!thrustEnabled) Ignite();
        Steer();
    }
    Rocket::OnFrame();
}

void JavelinMissile::StartDiving() {
    diving = true;
    cannotMissDiveAction.Start();
}

void JavelinMissile::Ignite() {
    light->SetEnabled(true);
    trailParticles->Play(true);
    thrustEnabled = true;
    audioSource->PlayOneShot(flightSound);
}

void JavelinMissile::Steer() {
    if (target) targetPoint = target->TransformPoint(TARGET_OFFSET);
    const Vector3 wanted = WantedHeading() * cruiseSpeed;
    velocity = missing ? velocity + Physics::GRAVITY * Time::Delta()
                       : MoveTowards(velocity, wanted, ACCELERATION * Time::Delta());
    // Over 0.8 means a nose within about 37 degrees of straight down.
    const bool steep = diving && Dot(Object().Forward(), Vector3::DOWN) > STEEP_DIVE_DOT;
    configuration.damage = steep ? divingDamage : damage;
    Object().SetRotation(RotateTowards(Object().Rotation(), Quaternion::Look(velocity), TURN_SPEED * Time::Delta()));
}

Vector3 JavelinMissile::WantedHeading() {
    const Vector3 position = Object().Position();
    const Vector3 way = targetPoint - position;
    if (!diving) {
        const Vector3 level = way.WithY(0);
        if (level.Length() < DIVE_DISTANCE) StartDiving();
        // At a height of 100 the rise is capped at 3, a climb of about 72 degrees; at 199 it is 1,
        // or 45 degrees, and from 200 on the heading is level.
        return (level.Normalized() + Vector3::UP * Clamp(TARGET_ALTITUDE - position.y, 0, STEEPEST_CLIMB)).Normalized();
    }
    // A dive may begin with the velocity still pointing away, so its first second cannot count as
    // a miss.
    if (target && cannotMissDiveAction.Done() && Dot(velocity, way) < 0) missing = true;
    // Subtracting part of the current course cancels sideways drift sooner.
    return (way.Normalized() - velocity.Normalized() * VELOCITY_COMPENSATION).Normalized();
}

}  // namespace anvil
