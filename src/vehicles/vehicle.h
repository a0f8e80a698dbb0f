#pragma once

#include <optional>
#include <span>
#include <vector>

#include "actors/target_type.h"
#include "engine/math/vector4.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/sprite.h"
#include "foundation/action.h"
#include "foundation/color_scheme.h"

namespace anvil {

class Actor;
class AlternatingMountedWeapon;
class AudioSource;
class MountedTurret;
class ParticleSystem;
class Rigidbody;
class Seat;
class SyncableVehicle;
class TankTurret;
class VehicleSpawner;

/// What cars, tanks, helicopters and boats share: seats, health, fire and death, crashes, ramming, and the questions
/// that bots ask. It stands on the root object beside the rigid body and the engine's sound, and removes the whole
/// object ten seconds after its death.
///
/// Online the room server owns the health: crashes are only reported, and `DamageNet` takes the place of `Damage`.
class Vehicle : public Component {
public:
    static constexpr int LAYER = 12;
    static constexpr float HEAVY_DAMAGE_THRESHOLD = 900;
    static constexpr float RAM_MIN_SPEED = 3;
    /// The hitboxes of soldiers on foot.
    static constexpr LayerMask RAM_MASK = MaskOf(8);
    static constexpr float EXPLODE_TIME = 0.3f;

    // Authored.

    /// What a soldier seated here counts as.
    TargetType targetType = TargetType::Unarmored;
    /// The first is the driver's.
    std::vector<Ref<Seat>> seats;
    float maxHealth = 1000;
    /// A crash costs the multiplier for each metre a second above the threshold.
    float crashDamageSpeedThrehshold = 2;
    float crashDamageMultiplier = 0;
    float spotChanceMultiplier = 3;
    /// Seconds of burning left before it dies; nothing gives them back.
    float burnTime = 0;
    bool crashSkipsBurn = false;
    bool directJavelinPath = false;
    bool exitWhenTakingFire = false;
    Ref<ParticleSystem> damageParticles;
    Ref<ParticleSystem> deathParticles;
    Ref<AudioSource> explosionSound;
    Ref<AudioSource> impactAudio;
    Sprite blip;
    /// Its length is the radius within which bots count as being at the vehicle.
    Vector2 avoidanceSize{1, 1};
    float pathingRadius = 0;
    /// Its spawner makes a new one only where the view does not see it appear.
    bool appearsUnseen = false;
    /// Half extents and centre of the box that runs soldiers over.
    Vector3 ramSize = Vector3::ONE;
    Vector3 ramOffset;

    // Authored, and optional.

    Ref<ParticleSystem> burnParticles;
    Ref<AudioSource> fireAlarm;
    Ref<AudioSource> heavyDamageAudio;
    /// Its x and y scale are the width and height of the box that `BlockTest` stretches ahead.
    Ref<SceneObject> blockSensor;
    /// The weapons to which received poses and shots are handed.
    Ref<MountedTurret> tankAnotherTurrent;
    Ref<TankTurret> tankMainTurrent;
    Ref<AlternatingMountedWeapon> helicopterMainWeapon;

    // Its state.

    Ref<Rigidbody> rigidbody;
    Ref<AudioSource> audio;
    Ref<VehicleSpawner> spawner;
    /// None offline.
    Ref<SyncableVehicle> sync;
    float health = 0;
    bool burning = false;
    bool dead = false;
    int stopBurningRepairs = 0;
    int ownerTeam = TEAM_NONE;
    int seatsClaimedByBots = 0;
    bool claimedByPlayer = false;
    /// The local player, once he has got out, until anyone gets in.
    Ref<Actor> leftByPlayer;
    /// Bots have given up on it, for good.
    bool stuck = false;
    float avoidanceCoarseRadius = 0;
    Action takingFireAction{20};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Seats.

    bool HasDriver() const { return Driver() != nullptr; }
    Actor* Driver() const;
    bool IsEmpty() const { return EmptySeats() == SeatCount(); }
    bool IsFull() const { return EmptySeats() == 0; }
    int EmptySeats() const;
    /// The first free one, or none.
    Seat* GetEmptySeat() const;
    /// Where the feet of a soldier who leaves that seat go: its own exit when he can stand or wade there, clear of
    /// scenery, vehicles and other soldiers; otherwise the first such spot round the hull, nearest that exit first;
    /// otherwise such a spot on or round the walkers' ground within reach of the hull; otherwise the clear one over
    /// the shallowest water, which is the side toward the shore.
    Vector3 ExitPosition(const Seat& seat, const Actor& leaver) const;
    /// The point of a seat's doorway nearest `point`, where a soldier standing there gets in.
    Vector3 NearestEntry(Vector3 point) const;
    /// Whether a soldier can walk or wade up to within `OnFoot::MAX_ENTER_SEAT_DISTANCE` of a seat's doorway, as
    /// measured from his middle on the walkers' ground nearest the vehicle: the player's reach. Bots, who walk no
    /// further than their way goes and board from the vehicle's position, are offered less (`OnFoot::WithinReach`).
    bool DoorwayWithinReachOnFoot() const;
    /// That walkers' ground, where a soldier stands or wades as he gets in; none out of reach.
    std::optional<Vector3> WalkersGroundInReach() const;
    /// For `Seat` alone.
    void OccupantEntered(Seat* seat);
    void OccupantLeft(Seat* seat, Actor* leaver);

    // Health.

    void Damage(float amount);
    void DamageNet(int newHealth);
    /// Answers whether there was anything to mend. Three repairs put a fire out.
    bool Repair(float amount);
    float GetHealthRatio() const { return health / maxHealth; }
    virtual void StartBurning();
    void StopBurning();
    virtual void Die();
    virtual void Explode();
    void Cleanup();

    // Motion.

    Vector3 Velocity() const;
    /// z is the forward speed.
    Vector3 LocalVelocity() const;
    bool IsStill() const;
    static Vector2 Clamp2(Vector2 v);
    static Vector4 Clamp4(Vector4 v);

    // For bots.

    /// A claim lapses by itself: one every ten seconds, counted from the last.
    void ClaimSeat();
    void DropSeatClaim();
    bool HasUnclaimedSeats() const { return seatsClaimedByBots < SeatCount(); }
    void MarkTakingFire() { takingFireAction.Start(); }
    bool AiShouldEnter() const;
    virtual bool ShouldBeAvoided() const { return IsStill(); }
    bool HasBlockSensor() const { return blockSensor; }
    /// Fills in what lies as far ahead as the vehicle travels in that time, and answers the count. Needs a block
    /// sensor.
    int BlockTest(std::span<Collider*> outColliders, float extrapolationTime, LayerMask mask);
    bool CoarseLineOverlap(Vector3 origin, Vector3 target, float lineRadius) const;
    bool IsCoarseOverlapping(Vector3 point, float lineRadius) const;

    void SetSpawner(VehicleSpawner* value);

protected:
    virtual void DriverEntered();
    virtual void DriverExited() {}
    virtual void HeavyDamage();

    /// Takes it out of the battle, as its death does: offline its spawner hears of it, and bots see it no more.
    void Retire();
    /// Moves `pitch` towards `target` and gives it to the engine's sound, which stops on reaching 0.
    void GlideEnginePitch(float& pitch, float target, float maxStep);

private:
    int SeatCount() const { return static_cast<int>(seats.size()); }
    void Ram();
    void ReactToLoss(float loss);

    bool reportedFirstDriver = false;
    Vector3 blockSensorOrigin;
    float impactPitch = 1;
    Action cannotRamAction{0.5f};
    Action crashDamageCooldown{0.2f};
    Action drainClaimAction{10};
};

}  // namespace anvil
