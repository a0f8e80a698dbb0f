#pragma once

#include <array>
#include <vector>

#include "actors/hurtable.h"
#include "actors/target_type.h"
#include "foundation/action.h"
#include "weapons/weapon_manager.h"

namespace anvil {

class ActiveRaggy;
class ActorController;
class ActorIk;
class Animator;
class AnimatorName;
class Collider;
class Rigidbody;
class Seat;
class SkinnedMeshRenderer;
class Vehicle;
class Weapon;

/// One soldier, whoever drives it. It is created dead and lasts for the whole battle: death and spawn reuse it.
///
/// actor.cpp holds its life, actor_movement.cpp walking and turning, actor_damage.cpp hits, falls and death,
/// actor_weapons.cpp what it carries, and actor_seats.cpp its time in vehicles.
class Actor : public Hurtable {
public:
    using TargetType = anvil::TargetType;

    static constexpr int WEAPON_SLOTS = 5;
    static constexpr float MAX_HEALTH = 100;
    static constexpr float MAX_BALANCE = 100;
    static constexpr float MOVEMENT_LERP_SPEED = 5;
    static constexpr float TURN_MOVEMENT_FORWARD_SLERP = 2;
    static constexpr float CLAMP_FACING_ANGLE = 50;
    static constexpr float OFFSET_RETURN_SPEED = 2;
    static constexpr float GETUP_HEIGHT_PADDING = 0.5f;
    static constexpr float PROJECT_TO_GROUND_THRESHOLD = 1.5f;
    static constexpr float PROJECT_TO_GROUND_RADIUS = 0.3f;
    static constexpr float AUTO_MOVE_FALL_PROJECT_DISTANCE = 4;
    static constexpr float RAGDOLL_DRIVE_SPRING = 700;
    static constexpr float RAGDOLL_DRIVE_DAMPING = 3;
    static constexpr float RAGDOLL_DEAD_DRIVE_SPRING = 50;
    static constexpr float RAGDOLL_DEAD_DRIVE_DAMPING = 1;
    static constexpr float BALANCE_GAIN_PER_SECOND = 10;
    static constexpr float CULL_ANIMATOR_DISTANCE = 300;
    /// Divided by the camera's field of view, the distance beyond which a bot's updates are thinned.
    static constexpr float LQ_CAMERA_DISTANCE = 12000;
    static constexpr float LQ_UPDATE_RATE = 0.2f;
    static constexpr int AIM_ANIMATION_LAYER = 1;
    static constexpr int CROUCH_ANIMATION_LAYER = 2;
    static constexpr int RAGDOLL_ANIMATION_LAYER = 3;
    static constexpr float SWIM_SPEED = 30;
    /// The look-at point lies this far ahead and, for an armed soldier, this far to the right: he stands side-on to his
    /// weapon, so that is where his chest faces.
    static constexpr float AIM_POINT_AHEAD = 100;
    static constexpr float AIM_POINT_RIGHT = 55;
    static constexpr Vector3 removePitchEuler{0, 1, 1};
    static constexpr Vector3 removeY{1, 0, 1};

    // Authored.

    Ref<ActorController> controller;
    Ref<ActiveRaggy> ragdoll;
    Ref<Animator> animator;
    /// The soldier moves its own body at the controller's velocity; otherwise the controller moves it.
    bool autoMoveActor = false;
    Ref<Rigidbody> hipRigidbody;
    Ref<Rigidbody> headRigidbody;

    // Found at creation.

    std::vector<Ref<Collider>> hitboxColliders;
    Ref<ActorIk> ik;
    Ref<SkinnedMeshRenderer> skinnedRenderer;
    Ref<SkinnedMeshRenderer> skinnedRendererRagdoll;
    Ref<Rigidbody> rigidbody;
    Ref<SceneObject> originalParent;
    Vector3 parentOffset;

    // Who it is.

    int id = 0;
    /// A remote player's copy.
    bool isRemote = false;
    /// This device's player drives it.
    bool HasControl = false;
    /// True for bots and for remote copies.
    bool aiControlled = false;
    /// The running number of its networked shots.
    int validMask = 0;

    // Its state.

    float health = MAX_HEALTH;
    float balance = MAX_BALANCE;
    float deathTimestamp = 0;
    bool dead = false;
    bool fallenOver = false;
    bool wasCrouching = false;
    bool inWater = false;
    /// The smoothed walk velocity in the body's own space.
    Vector2 movement;
    Action fallAction{3};
    Action stopFallAction{0.5f};
    Action getupAction{2};
    Action highlightAction{4};
    Action hurtAction{0.6f};

    /// Far or unseen bots turn and move only every `LQ_UPDATE_RATE` seconds, each at its own phase.
    bool lqUpdate = false;
    float lastUpdate = 0;
    float nextLqUpdateTime = 0;
    float lqUpdatePhase = 0;

    Ref<Weapon> activeWeapon;
    /// Primary, secondary and three pieces of gear; any may be empty.
    std::array<Ref<Weapon>, WEAPON_SLOTS> weapons;
    std::array<int, WEAPON_SLOTS> spareAmmo{};
    int activeWeaponSlot = 0;
    bool wasFiring = false;
    bool aiming = false;
    Action aimingAction{0.2f};
    bool hasAmmoBox = false;
    int ammoBoxSlot = 0;
    bool hasMedipack = false;
    int medipackSlot = 0;
    bool needsResupply = false;

    Ref<Seat> seat;
    Action cannotEnterVehicleAction{1};
    Action cannotSwitchSeat{0.3f};
    int autoSwitchSeatIndex = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Its feet, or the hips while it is a ragdoll.
    virtual Vector3 Position() const;
    /// The spine.
    virtual Vector3 CenterPosition() const;
    virtual Vector3 Velocity() const;
    virtual void ApplyRecoil(Vector3 impulse);
    virtual TargetType GetTargetType() const;
    bool StandingStill() const;
    bool IsLowQuality() const;

    void SpawnAt(Vector3 position);
    void SetTeam(int newTeam);
    /// It was loud: bots see it more easily, and the minimap shows it.
    void Highlight() { highlightAction.Start(); }
    bool IsHighlighted() const { return !highlightAction.TrueDone(); }
    void EmoteHail();
    void EmoteRegroup();
    void EmoteMove();
    void EmoteHalt();

    // Hits, falls and death.

    /// Online only the server changes health: a hit by this device's player is reported to it.
    bool Damage(float healthDamage, float balanceDamage, bool piercing, Vector3 point, Vector3 direction,
                Vector3 impactForce, Actor* firer, int mask) override;
    /// For melee hits online.
    bool DamageNetwork(float healthDamage, float balanceDamage, bool piercing, Vector3 point, Vector3 direction,
                       Vector3 impactForce, Actor* firer, int mask);
    void Hurt(float x);
    /// A soldier who has lost his balance stays on his feet.
    void KnockOver(Vector3 /*force*/) {}
    void ApplyRigidbodyForce(Vector3 force);
    void FallOver();
    void GetUp();
    void InstantGetUp();
    float GetupProgress() const;
    void Die(Vector3 impactForce);

    // Weapons.

    void SpawnLoadoutWeapons();
    void SpawnWeapon(const WeaponManager::EntryPtr& entry, int slotNumber);
    void SwitchToFirstAvailableWeapon();
    bool HasWeaponInSlot(int i) const { return i >= 0 && i < WEAPON_SLOTS && weapons[i]; }
    bool HasUnholsteredWeapon() const { return activeWeapon; }
    /// Leaves `activeWeaponSlot` to the caller.
    void Unholster(Weapon* weapon);
    void HolsterActiveWeapon();
    void DropWeapon(Weapon* weapon);
    void NextWeapon();
    void PreviousWeapon();
    /// Toggles a toggleable item instead of drawing it.
    void SwitchWeapon(int slot);
    void SwitchWeaponInternalLarge();
    /// -1 with empty hands.
    int ActiveWeaponSlot() const { return activeWeapon ? activeWeaponSlot : -1; }
    bool IsAiming() const { return aiming && activeWeapon; }
    Vector3 WeaponMuzzlePosition() const;

    // Ammunition and health.

    int RemainingSpareAmmoFor(const Weapon* weapon) const;
    /// Answers how many rounds it really took.
    int RemoveSpareAmmo(int howmuch, int slot);
    int GetSpareAmmo(int slot) const { return slot >= 0 && slot < WEAPON_SLOTS ? spareAmmo[slot] : 0; }
    void AmmoChanged();
    void ResupplyAmmo();
    /// Answers whether health rose.
    bool ResupplyHealth();
    void SyncResupplyHealth(int heath);
    void SyncResupplyAmmo(int slot, int delta_ammo);
    void UpdateAmmoUi();
    void UpdateHealthUi();

    // Seats.

    bool IsSeated() const { return seat; }
    bool IsPassenger() const;
    bool IsDriver() const;
    /// In a seat that allows no hand weapons.
    bool ControllingVehicle() const;
    bool CanEnterSeat() const { return !seat && cannotEnterVehicleAction.TrueDone(); }
    /// Refuses a taken seat and a dead vehicle; asking `CanEnterSeat` is the caller's part.
    bool EnterSeat(Seat* newSeat);
    /// Unless forced, the soldier cannot board again for a second.
    void LeaveSeat(bool force);
    /// To the next free seat.
    void SwitchSeat();
    void SwitchSeat(int targetSeat);

private:
    struct Hit;

    bool IsInWater() const;
    void UpdateBody();
    void UpdateFacing();
    void UpdateMovement(float dt);
    void UpdateCrouch();
    void UpdateWalk(Vector3 flatVelocity, float dt);
    void ProjectOntoGround(Vector3& position);
    void UpdateOffset(float dt);
    void Emote(const AnimatorName& gesture);

    bool IsEnclosed() const;
    void Absorb(const Hit& hit);
    void SpillBlood(const Hit& hit) const;
    void ReportHit(const Hit& hit, int mask, int damageType);
    void ReactTo(const Hit& hit);
    void UpdateRagdollStates();
    void UpdateGetup();
    void FinishGetup();

    bool CanSelectWeapon() const;
    void UpdateWeapon();

    void SetHitboxLayer(int layer);
    Routine ReactivateCollisionsWith(Ref<Vehicle> vehicle);
};

}  // namespace anvil
