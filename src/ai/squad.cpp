/*
 * Turns each order into calls on the squad's members and keeps the squad's state in step with what
 * they do. An attack order settles on a spawn point, `AttackSpawnPoint` makes a position of it,
 * and `MoveTo` sends the members there. Boarding takes longer: `EnterVehicle` claims the seats,
 * and `Update` watches until everybody sits or those without a place are split off. The leader
 * stands for the squad wherever its team or position is asked for. A squad has to come from
 * `Create`, because `SplitSquad` calls `shared_from_this`, which needs a shared owner.
 */
#include "ai/squad.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/spawn_point.h"
#include "ai/ai_actor_controller.h"
#include "engine/core.h"
#include "foundation/geometry.h"
#include "vehicles/boat.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

/// Members are sent to points within this distance of the one ordered.
constexpr float SPREAD_RADIUS = 3;
// Kept short, since the members of a split squad are already in the field.
constexpr float SPLIT_READY_TIME = 0.5f;

// Flattened, the random vector is at most 1 long, so the offset never exceeds `radius`.
Vector3 RandomGroundOffset(float radius) {
    return Extensions::ToGround(Random().InsideUnitSphere()) * radius;
}

}  // namespace

std::shared_ptr<Squad> Squad::Create(Members members, float timeUntilReady) {
    auto squad = std::make_shared<Squad>();
    squad->number = nextNumber++;
    squad->members = std::move(members);
    // `at` throws for an empty list. The leader is settled before `AssignedToSquad` runs, so a
    // member that looks at its new squad there finds `leader` and the `squadLeader` flags set.
    squad->MakeLeader(squad->members.at(0));
    for (const auto& member : squad->members) member->AssignedToSquad(squad);
    squad->readyTime = Time::Now() + timeUntilReady;
    return squad;
}

bool Squad::Ready() const {
    return Time::Now() > readyTime;
}

// Read from the leader, so whatever asks for the team needs a leader that still exists.
int Squad::Team() const {
    return leader->actor->team;
}

Actor* Squad::GetTarget() const {
    for (const auto& member : members)
        if (member->HasTarget()) return member->target;
    return nullptr;
}

bool Squad::IsTakingFire() const {
    return std::ranges::any_of(members, [](const auto& member) { return member->IsTakingFire(); });
}

// Also true for a squad without members.
bool Squad::AllSeated() const {
    return std::ranges::all_of(members, [](const auto& member) { return member->actor->IsSeated(); });
}

bool Squad::MemberNeedsResupply() const {
    return std::ranges::any_of(members, [](const auto& member) { return member->actor->needsResupply; });
}

bool Squad::MemberNeedsHealth() const {
    return std::ranges::any_of(members, [](const auto& member) { return member->actor->health < LOW_HEALTH; });
}

SpawnPoint* Squad::ClosestSpawnPoint() const {
    return ActorManager::ClosestSpawnPoint(leader->actor->Position());
}

bool Squad::ShouldGotoSpawnPoint(const SpawnPoint& point) const {
    return point.owner != Team() || !point.IsSafe();
}

void Squad::NewAttackOrder() {
    SpawnPoint* closest = ClosestSpawnPoint();
    // A closest point that is not the team's own is the target itself. In a level without points,
    // null goes on to `AttackSpawnPoint`, which clears the target and moves nobody.
    if (!closest || closest->owner != Team()) {
        AttackSpawnPoint(closest);
        return;
    }
    // With one enemy and one neutral neighbour the list holds three entries, two of them the
    // enemy's, which is therefore drawn two times in three.
    std::vector<SpawnPoint*> candidates;
    for (const Ref<SpawnPoint>& neighbour : closest->adjacentSpawnPoints) {
        if (neighbour->owner == Team()) continue;
        candidates.push_back(neighbour);
        // The enemy's points are drawn twice as often as neutral ones.
        if (neighbour->owner != SpawnPoint::NO_OWNER) candidates.push_back(neighbour);
    }
    // The list is empty when the team holds all the neighbours, or there are none; the target then
    // comes from the whole level.
    AttackSpawnPoint(candidates.empty() ? ActorManager::RandomEnemySpawnPoint(Team())
                                        : candidates[Random().RangeInt(0, static_cast<int>(candidates.size()))]);
}

// Draws one spot for the whole squad, and `MoveTo` scatters the members round it. With a
// `GotoRadius` of 10, a member can thus be sent up to 13 from the point.
void Squad::AttackSpawnPoint(SpawnPoint* point) {
    targetSpawnPoint = point;
    if (point) MoveTo(point->Object().Position() + RandomGroundOffset(point->GotoRadius()));
}

void Squad::MoveTo(Vector3 point) {
    hasAssignedOrder = true;
    LeaveAnyCover();
    // Overwriting `EnterVehicle` here also ends the watch that `UpdateVehicleStatus` keeps on the
    // boarding.
    state = State::Moving;
    for (const auto& member : members) {
        member->Goto(point + RandomGroundOffset(SPREAD_RADIUS));
        if (member->squadLeader) member->EmoteMoveOrder(point);
    }
}

// In every state: a cover point that stayed reserved would be tacked on to each of its holder's paths.
void Squad::LeaveAnyCover() {
    for (const auto& member : members) member->LeaveCover();
}

// Holds from the moment boarding is ordered, because it asks for `squadVehicle` and not whether
// anybody sits in it.
bool Squad::RefusesToDigIn() const {
    if (HasVehicle()) Log::Warning("Squad dig in while in vehicle, ignore.");
    return HasVehicle();
}

// Unlike the other two orders to dig in, this one is carried out again when the squad is already
// dug in, as the point may be a new one.
void Squad::MoveToAndDigIn(Vector3 point) {
    hasAssignedOrder = true;
    if (RefusesToDigIn()) return;
    state = State::DigIn;
    for (const auto& member : members) {
        member->FindCoverAtPoint(point);
        member->EmoteHailPlayer();
    }
}

void Squad::DigInTowards(Vector3 direction) {
    hasAssignedOrder = true;
    if (state == State::DigIn) return;
    state = State::DigIn;
    for (const auto& member : members) {
        member->FindCoverTowards(direction);
        if (member->squadLeader) member->EmoteHalt();
    }
}

void Squad::DigIn() {
    hasAssignedOrder = true;
    // Members look for cover only when the state changes, so the order can be repeated without
    // sending them off again.
    if (RefusesToDigIn() || state == State::DigIn) return;
    state = State::DigIn;
    for (const auto& member : members) {
        member->FindCover();
        if (member->squadLeader) member->EmoteHalt();
    }
}

void Squad::EnterVehicle(Vehicle* vehicle) {
    hasAssignedOrder = true;
    // A second order during boarding would claim a seat for each member again.
    if (state == State::EnterVehicle) return;
    LeaveAnyCover();
    hasSquadVehicle = true;
    state = State::EnterVehicle;
    squadVehicle = vehicle;
    vehicle->ownerTeam = Team();
    for (const auto& member : members) {
        member->GotoAndEnterVehicle(vehicle);
        // One claim for each member, whether or not a seat is left for it. `DropMember` gives one
        // back for each member who goes.
        vehicle->ClaimSeat();
        if (member->squadLeader) member->EmoteMoveOrder(vehicle->Object().Position());
    }
}

void Squad::ExitVehicle() {
    // Walks a copy, so the loop stays valid even if `members` changes while somebody gets out.
    for (const auto& member : Members(members)) member->LeaveVehicle();
    hasSquadVehicle = false;
    squadVehicle = nullptr;
    state = State::Stationary;
}

// Claims a single seat, so it is called once for each seated member. The state stays as it is,
// since there is no boarding to wait for.
void Squad::SetAlreadyInVehicle(Vehicle* vehicle) {
    squadVehicle = vehicle;
    vehicle->ClaimSeat();
}

void Squad::DropMember(AiActorController* member) {
    std::erase(members, member);
    member->squadLeader = false;
    if (squadVehicle) squadVehicle->DropSeatClaim();
    if (leader == member && !members.empty()) MakeLeader(members.front());
}

void Squad::MakeLeader(AiActorController* member) {
    leader = member;
    for (const auto& other : members) other->squadLeader = other == member;
}

std::shared_ptr<Squad> Squad::SplitSquad(Members leaving) {
    const std::shared_ptr<Squad> self = shared_from_this();  // Those who leave may be its last owners.
    // Dropping comes before `Create`, because it clears `squadLeader`, which `Create` then sets
    // for the first of those who leave. The other way round, the new leader would lose the flag.
    for (const auto& member : leaving) {
        DropMember(member);
        // The vehicle was this squad's to board, not the new one's.
        if (!member->actor->IsSeated() && member->HasTargetVehicle()) member->LetGoOfVehicle();
    }
    std::shared_ptr<Squad> split = Create(std::move(leaving), SPLIT_READY_TIME);
    // Dropping a member gave back a claim on the old squad's vehicle. One who sits there claims
    // the seat anew for the new squad, so the vehicle's count comes out even.
    for (const auto& member : split->members)
        if (member->actor->IsSeated()) split->SetAlreadyInVehicle(member->actor->seat->vehicle);
    return split;
}

void Squad::Update() {
    UpdateGroupedUpFlag();
    // Comes last, because it may split the squad and so release its last owners.
    UpdateVehicleStatus();
}

void Squad::UpdateGroupedUpFlag() {
    Vector3 centre;
    for (const auto& member : members) centre += member->Object().Position() / static_cast<float>(members.size());
    const auto isNear = [&](const auto& member) {
        return Distance(member->Object().Position(), centre) < GROUPED_UP_DISTANCE;
    };
    // The count includes the member itself, so a squad of one is never grouped up. Two members 10
    // apart each stand 5 from the centre and count; at 14 apart they stand exactly 7 away and do
    // not.
    groupedUp = std::ranges::count_if(members, isNear) > 1;
}

void Squad::UpdateVehicleStatus() {
    if (state != State::EnterVehicle) return;
    Members onFoot = members;
    std::erase_if(onFoot, [](const auto& member) { return member->actor->IsSeated(); });
    // Boarding goes on while somebody is on foot and the vehicle is neither full nor away without
    // them. If five members find three free seats, it ends when the third is taken, and the two on
    // foot split off.
    if (!onFoot.empty() && !(squadVehicle && (squadVehicle->IsFull() || LeftWithoutUs(*squadVehicle)))) return;
    state = State::Stationary;
    // Those who found no seat, or whom the boat left behind, let it go, and their own leader orders them on for the
    // same point. Left behind by a land vehicle or a helicopter, they follow it until they board.
    if (onFoot.empty()) return;
    // Read first: those who leave may be this squad's last owners, and it ends with the split.
    const Ref<SpawnPoint> target = targetSpawnPoint;
    SplitSquad(std::move(onFoot))->targetSpawnPoint = target;
}

// A boat adrift with nobody at the helm has not left, and neither has one that a member steers, so
// the others go on trying to board.
bool Squad::LeftWithoutUs(const Vehicle& vehicle) const {
    const Actor* driver = vehicle.Driver();
    const auto drives = [&](const auto& member) { return member->actor.Get() == driver; };
    return AiActorController::Is<Boat>(vehicle) && driver && !vehicle.IsStill() &&
           std::ranges::none_of(members, drives);
}

}  // namespace anvil
