#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "actors/actor_controller.h"
#include "ai/ai_tuning.h"
#include "engine/navigation/path.h"

namespace anvil {

class AlternativePathModifier;
class CoverPoint;
class RadiusModifier;
class Seeker;
class Squad;
class Vehicle;

/// A bot's brain. Eight routines think, each at its own pace, from spawn to death; every frame only turns the bot
/// toward what they want it to look at. Its object also carries a `Seeker` and both path modifiers.
///
/// Each group of operations below has a source file of its own.
class AiActorController : public ActorController, public AiConstants {
public:
    using AiParameters = anvil::AiParameters;

    template <class T>
    struct CacheInfoType {
        T val{};
        float time = 0;
    };
    using CacheInfo = CacheInfoType<bool>;
    /// Answers about other soldiers, by their id.
    using AnswerCache = std::unordered_map<int, CacheInfo>;

    /// A name that stands several times is drawn that much more often.
    static constexpr std::array<std::string_view, 8> primaryWeaponNames = {
        "RK-44", "RK-44", "76 EAGLE", "SL-DEFENDER", "SIGNAL DMR", "SIGNAL DMR", "SIGNAL DMR", "RECON LRR"};
    static constexpr std::array<std::string_view, 1> secondaryWeaponNames = {"S-IND7"};
    static constexpr std::array<std::string_view, 8> gearNames = {"BEU AW1",  "FRAG",     "AMMO BAG", "AMMO BAG",
                                                                  "AMMO BAG", "MEDIPACK", "MEDIPACK", "MEDIPACK"};

    // Authored.
    AiParameters PARAMETERS_EASY;
    AiParameters PARAMETERS_NORMAL;
    Ref<SceneObject> eyeTransform;
    Ref<SceneObject> weaponParent;

    // Looking and aiming.
    Quaternion facingDirection;
    Quaternion targetFacingDirection;
    float randomTimeOffset = 0;
    float smoothNoisePhase = 0;
    float fatigue = 0;
    float lean = 0;
    bool fire = false;
    bool skipNextScan = false;
    Action ragdollAutokillAction{60};

    // Enemies.
    Ref<Actor> target;
    Vector3 lastSeenTargetPosition;
    Vector3 lastSeenTargetVelocity;
    Vector3 acquireTargetOffset;
    Action acquireTargetAction{1};
    Action takingFireAction{3};
    Vector3 takingFireDirection;
    std::vector<Ref<Actor>> closeActors;
    AnswerCache HasEffectiveWeaponAgainstCache;
    /// Sight, without and with the field of view.
    AnswerCache cache_false;
    AnswerCache cache_true;

    /// Shared by its members. A living bot always has one.
    std::shared_ptr<Squad> squad;
    bool squadLeader = false;

    // The path.
    Ref<Seeker> seeker;
    Ref<RadiusModifier> radiusModifier;
    Ref<AlternativePathModifier> alternatePathModifier;
    PathPtr path;
    bool hasPath = false;
    bool calculatingPath = false;
    int waypoint = 0;
    /// Where the current leg begins.
    Vector3 lastWaypoint;
    Vector3 lastGotoPoint;
    /// The ends of the last request, and those that `RequestStoredPath` asks for.
    Vector3 be_pos, end_pos;
    Vector3 pos_begg, pos_endd;
    std::vector<Ref<Vehicle>> avoidedVehicles;
    Action moveTimeoutAction{3};
    /// How long a helmsman who has taken his squad's boat waits for the rest to board.
    Action crewWaitAction{20};
    Action sprintAction{1};
    Action sprintCooldownAction{4};
    /// The walking velocity, and when it was worked out.
    Vector3 cache;
    float cacheTime = 0;

    // Cover.
    Ref<CoverPoint> cover;
    bool inCover = false;
    Action stayInCoverAction{3};

    // Vehicles.
    Ref<Vehicle> targetVehicle;
    bool aquatic = false;
    /// The boat has come as far toward the destination as the water goes, or finds no way there.
    bool landed = false;
    /// Another boat lay at the landing of this path, and a free one beside it was looked for.
    bool berthSought = false;
    bool flying = false;
    bool forceAntiStuckReverse = false;
    bool waitForPlayer = false;
    bool canTurnCarTowardsWaypoint = true;
    int recentAntiStuckEvents = 0;
    /// A soldier of its own team stands in the vehicle's way.
    bool blockerAhead = false;
    Vector3 blockerPosition;
    bool hasFlightTarget = false;
    Vector3 flightTargetPosition;
    float helicopterTargetFlightHeight = 0;
    Action helicopterAttackAction{4};
    Action helicopterAttackCooldownAction{8};
    Action helicopterTakeoffAction{2};
    Action helicopterNewOrderAction{10};

    // Life and the turn of each frame (ai_actor_controller.cpp).

    void OnCreate() override;
    void OnFrame() override;
    /// Follows the player's difficulty option at once.
    const AiParameters& PARAMETERS() const;
    /// Both sets come with the template: there is nothing to work out.
    void SetupParameters() {}
    void LookAt(Vector3 position);
    void LookDirection(Vector3 direction);
    bool IsReloading() const;
    /// Only weapons with a long pause between shots count.
    bool CoolingDown() const;

    Vector3 FacingDirection() override;
    bool UseMuzzleDirection() override { return false; }
    bool OnGround() override { return true; }
    bool Fire() override { return fire; }
    bool ProjectToGround() override { return true; }
    float Lean() override { return lean; }
    bool Crouch() override;
    bool Aiming() override { return false; }
    bool Reload() override;
    bool IsSprinting() override { return !sprintAction.TrueDone(); }
    SpawnPoint* SelectedSpawnPoint() override;
    SceneObject* WeaponParent() override { return weaponParent; }
    WeaponManager::LoadoutSet GetLoadout() override;
    bool IsGroupedUp() override;
    void SwitchedToWeapon(Weapon* /*weapon*/) override {}
    void ReceivedDamage(float damage, float balanceDamage, Vector3 point, Vector3 direction, Vector3 force) override;
    void DisableInput() override {}
    void EnableInput() override {}
    void StartRagdoll() override {}
    void GettingUp() override {}
    void EndRagdoll() override;
    void Die() override;
    void SpawnAt(Vector3 position) override;
    void ApplyRecoil(Vector3 impulse) override;
    void StartCrouch() override {}
    bool EndCrouch() override { return true; }

    // Perception and the choice of a target (ai_perception.cpp).

    using ActorList = std::vector<Ref<Actor>>;
    /// The enemies it can hurt, nearest first; none while its own vehicle burns.
    ActorList FindPotentialTargets();
    /// Leaves out the enemies in burning vehicles instead.
    ActorList FindPotentialTargets2222();
    bool HasEffectiveWeaponAgainst(const Actor& targetActor);
    bool HasEffectiveWeaponAgainstInternal(const Actor& targetActor) const;
    bool CanSeeActor(const Actor& other, bool considerFov);
    bool CanSeeActorInternal(const Actor& other, bool considerFov);
    /// With rays of any length.
    bool CanSeeActorInternalFalse(const Actor& other);
    bool CanSeeActorInternalTrue(const Actor& other);
    bool HasTarget() const { return target; }
    void SetTarget(Actor* newTarget);
    void DropTarget();
    /// Points away from its squad mates.
    Vector3 SquadFacingBias() const;
    void MarkTakingFireFrom(Vector3 direction);
    bool IsTakingFire() const { return !takingFireAction.TrueDone(); }

    // Weapons and aim (ai_weapons.cpp). The aim needs a target.

    void SwitchToEffectiveWeapon(const Actor& enemy);
    void SwitchToPrimaryWeapon();
    Vector3 GetTargetAcquireOffset() const;
    Vector3 GetTargetAcquiredPosition() const;
    /// Allows for the target's movement and the projectile's drop.
    Vector3 WeaponLead();
    Vector3 SmoothNoise(float frequency) const;

    // The squad (ai_orders.cpp).

    bool InSquad() const { return squad != nullptr; }
    bool IsSquadLeader() const;
    void AssignedToSquad(std::shared_ptr<Squad> newSquad);
    /// Leaves its squad for one of its own.
    void CreateRougeSquad();
    /// At the helm of the boat that his squad is boarding, within `crewWaitAction`, while some of the rest are still on
    /// their way to her: without a path, but not stuck. Were he to leave the squad, he would sail off and the rest
    /// would let the boat go.
    bool WaitsForCrew() const;
    void EmoteRegroup();
    void EmoteHalt();
    void EmoteMoveOrder(Vector3 point);
    void EmoteHailPlayer();
    void EmoteHailLeader();
    void EmoteHailLeaderSlow();

    // Walking and cover (ai_movement.cpp). The waypoint operations need a path.

    void Goto(Vector3 targetPoint);
    void CancelPath();
    void RecalculatePath();
    Routine RequestStoredPath();
    bool ShouldHavePath() const;
    void OnPathComplete(const PathPtr& result);
    /// Moves on to the next waypoint when this one is reached, and still answers the way to this one.
    Vector3 GetWaypointDelta();
    Vector3 GetWaypointDeltaBlockable();
    Vector3 GetUpcomingBetweenWaypointsDelta() const;
    Vector3 GetNextWaypointDelta() const;
    bool LastWaypoint() const;
    void NextWaypoint();
    void NewWaypoint(Vector3 origin, Vector3 next);
    void PathDone();
    Vector3 Velocity() override;
    Vector3 LocalAvoidanceVelocity() const;
    Vector3 SwimInput() override;
    void StartSprint();
    void StopSprint() { sprintAction.Stop(); }
    /// Each answers whether it found a cover point.
    bool FindCover();
    bool FindCoverAtPoint(Vector3 point);
    bool FindCoverTowards(Vector3 direction);
    void LeaveCover();
    bool HasCover() const { return cover; }
    bool InCover() const { return inCover; }
    bool IsMovingToCover() const { return cover && !inCover; }

    // Detours round parked vehicles (ai_avoidance.cpp).

    void AvoidVehicle(const Vehicle& vehicle, Vector3 origin, float pathingRadius);
    /// No leg is blocked, and each starts over ground.
    static bool RayPathClear(const std::vector<Vector3>& points, int mask);

    // Boarding and getting unstuck (ai_boarding.cpp).

    void StartSeated(Seat* seat) override;
    void EndSeated(Vector3 exitPosition, Quaternion flatFacing) override;
    bool HasTargetVehicle() const { return targetVehicle; }
    void GotoAndEnterVehicle(Vehicle* vehicle);
    void LeaveVehicle();
    /// Those that its squad may board, nearest first.
    std::vector<Vehicle*> NearbyNonFullVehicles() const;
    /// Forgets the vehicle it was sent to board; on its way there, it stops, for its squad to order it on.
    void LetGoOfVehicle();
    bool PlayerIsApproaching() const;
    void PushAntiStuckEvent();
    void PopAntiStuckEvent() { --recentAntiStuckEvents; }

    // Driving and flying (ai_driving.cpp), from the driver's seat.

    /// Steering and throttle.
    Vector2 CarInput() override;
    Vector2 GetCarInput();
    Vector2 GetTankInput();
    Vector2 BoatInput() override;
    /// Yaw, lift, roll and pitch.
    Vector4 HelicopterInput() override;
    /// A point ahead on the current leg. May move on to the next waypoint.
    Vector3 GetProjectedDrivingTarget(float minDistance, float speedGain, const Vehicle& vehicle);
    /// A point past the coming corner.
    Vector3 GetFutureProjectedDrivingTarget(float minDistance, float speedGain, const Vehicle& vehicle) const;
    /// Degrees: 0 along z, 90 along x.
    static float Heading(Vector3 root, Vector3 point);

private:
    /// Where the driven vehicle was last seen to move.
    struct StuckSample {
        Vector3 position;
        Vector3 forward;
        float time = 0;
    };
    /// The muzzle in the bot's own space and the target's centre in the target's, as their skeletons were last posed
    /// for the aim. Finding either poses a whole skeleton, which is too dear to do for every bot in every frame.
    struct AimAnchors {
        Ref<Weapon> weapon;
        bool weaponOnBody = false;
        float muzzleSince = -INFINITE;
        Vector3 muzzle;
        Ref<Actor> target;
        float targetSince = -INFINITE;
        Vector3 targetCentre;
    };

    AimAnchors aimAnchors;

    void StartAiRoutines();
    Routine AiBlocked();
    Routine AiVehicle();
    Routine AiOrders();
    Routine AiTarget();
    Routine AiWeapon();
    Routine AiTrack();
    Routine AiScan();
    Routine AiTrackClosestActors();

    /// None on foot.
    Vehicle* RiddenVehicle() const;
    void UpdateLean();
    void UpdateFacing();
    /// Where the per-frame aim is taken from, and where it is taken to. A mounted weapon hangs on no skeleton, and its
    /// muzzle is read as it is.
    Vector3 AimMuzzle();
    Vector3 AimTargetCentre();

    ActorList EnemiesByDistance(bool (*keep)(const Actor& enemy));
    bool Notices(const Actor& other, bool considerFov);
    bool HasLineOfSight(const Actor& other, float minRayLength, float maxRayLength) const;
    void ActWithoutTarget(const Actor* heard, Action& investigation);
    Vector3 IdleLookDirection();

    /// Answers the seconds until the next pass.
    float UseWeapons();
    bool OfferBag(int slot, bool squadInNeed, bool playerInNeed);
    float Engage();
    bool IsLineOfFireClear(Vector3 muzzle, Vector3 axis, float distance) const;

    void KeepSquadUp();
    void ManageSquadVehicle();
    /// Of the squad's vehicle, once all are aboard and nobody drives.
    void TakeTheWheel(const Vehicle& vehicle);
    void GiveOrders();
    bool BoardNearbyVehicle();

    Vector3 PathPosition() const;
    void TakeCover();
    void AvoidNearestVehicle(Vector3 origin, Vector3 next);

    void FindBlocker(Vehicle& vehicle);
    void SteerAlongPath(const Vehicle& vehicle);
    bool IsStuck(const Vehicle& vehicle, StuckSample& sample) const;
    Routine BackOff();
    void AbandonVehicle(Vehicle* vehicle, bool walkOn);
    /// The point, of those the squad may go for next, to which the water takes it nearest, when it takes it much nearer
    /// than it stands; none otherwise.
    SpawnPoint* BoatGoal(const Vehicle& boat) const;
    /// The whole squad, to go on to `lastGotoPoint` on foot when told to.
    void GetOut(bool walkOn);
    void PlanAttackRun(const Vehicle& helicopter);
    void BoardWhenClose();

    Vector2 SteerAroundBlocker(const Vehicle& vehicle) const;
};

}  // namespace anvil
