#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace anvil {

class Actor;
class AiActorController;
class SpawnPoint;
class Vehicle;

/// A few bots of one team under a leader, whose order routine runs the squad. Its members own it together.
class Squad : public std::enable_shared_from_this<Squad> {
public:
    enum class State { Stationary, Moving, DigIn, MovingThenDigIn, EnterVehicle };
    using Members = std::vector<Ref<AiActorController>>;

    static constexpr float GROUPED_UP_DISTANCE = 7;
    /// Below this health a soldier wants a medipack.
    static constexpr float LOW_HEALTH = 80;
    static inline int nextNumber = 1;
    static void ResetStatics() { nextNumber = 1; }

    Ref<AiActorController> leader;
    Members members;
    /// From the first order on, members are expected to be on their way.
    bool hasAssignedOrder = false;
    State state = State::Stationary;
    Ref<Vehicle> squadVehicle;
    int number = 0;
    Ref<SpawnPoint> targetSpawnPoint;
    float readyTime = 0;
    bool groupedUp = false;
    bool hasSquadVehicle = false;
    int recentTakingFireEvents = 0;

    /// Makes a squad of the members, of whom there must be at least one. The first leads.
    static std::shared_ptr<Squad> Create(Members members, float timeUntilReady);

    AiActorController* Leader() const { return leader; }
    /// Until then the leader gives no orders.
    bool Ready() const;
    bool IsGroupedUp() const { return groupedUp; }
    bool HasVehicle() const { return squadVehicle; }
    bool HasTargetSpawnPoint() const { return targetSpawnPoint; }
    /// That of the first member who has one.
    Actor* GetTarget() const;
    bool IsTakingFire() const;
    bool AllSeated() const;
    bool MemberNeedsResupply() const;
    bool MemberNeedsHealth() const;
    /// To the leader; none in a level without points.
    SpawnPoint* ClosestSpawnPoint() const;
    /// The point is to be taken, or to be defended.
    bool ShouldGotoSpawnPoint(const SpawnPoint& point) const;

    // Orders.

    void NewAttackOrder();
    void AttackSpawnPoint(SpawnPoint* point);
    void ReissueAttackOrder() { AttackSpawnPoint(targetSpawnPoint); }
    void MoveTo(Vector3 point);
    void MoveToAndDigIn(Vector3 point);
    void DigInTowards(Vector3 direction);
    void DigIn();
    void EnterVehicle(Vehicle* vehicle);
    void ExitVehicle();
    void SetAlreadyInVehicle(Vehicle* vehicle);

    // Membership.

    void DropMember(AiActorController* member);
    void MakeLeader(AiActorController* member);
    /// Answers the new squad of those who leave.
    std::shared_ptr<Squad> SplitSquad(Members leaving);
    /// A squad ends by itself, when its last member lets go of it.
    void Disband() {}

    void Update();
    void UpdateGroupedUpFlag();
    void UpdateVehicleStatus();

private:
    int Team() const;
    /// A boat under way, with somebody else at the helm.
    bool LeftWithoutUs(const Vehicle& vehicle) const;
    void LeaveAnyCover();
    bool RefusesToDigIn() const;
};

}  // namespace anvil
