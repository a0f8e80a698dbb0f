/*
 * Decides who owns a point and shows it with a flag. Offline, a repeating count of the living
 * soldiers in range moves `control`, and the leading side becomes owner once that is used up.
 * Online no count is scheduled, and `SyncStatus` brings in progress and owner instead. Both paths
 * adjust the flag score, refresh the minimap and tint the flag, while `OnFrame` eases the flag to
 * its height. The count also notes which markers face an enemy, for `GetSpawnPosition` to avoid.
 */
#include "actors/capture_point.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/core.h"
#include "engine/render/renderer.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "ui/battle/minimap_ui.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

/// Just above the bottom, so that the new owner's flag shows.
constexpr float CONTROL_WHEN_TAKEN = 0.01f;
constexpr float FLAG_SPEED = 3;
constexpr float FLAG_DARKENING = 0.2f;

/// What a change of owner does to one team's count of flags.
int FlagDelta(int team, int oldOwner, int newOwner) {
    // Tested before the old owner, so setting the same owner again also gives 1. The first
    // `SetOwner(owner)` in `OnFirstFrame` relies on this to count a flag held from the start.
    if (newOwner == team) return 1;
    return oldOwner == team ? -1 : 0;
}

void RefreshMinimap() {
    try {
        MinimapUi::UpdateSpawnPointButtons();
    } catch (const std::exception&) {
        // The change of owner stands, whatever state the minimap is in.
    }
}

}  // namespace

void CapturePoint::OnCreate() {
    SpawnPoint::OnCreate();
    if (contestedSpawnpointContainer) {
        // Directions are stored in the order of the children, so one index serves the directions,
        // the safe marks and the markers themselves.
        for (const SceneObject* marker : contestedSpawnpointContainer->Children())
            contestedSpawnpointFlatDirection.push_back(
                (marker->Position() - Object().Position()).WithY(0).Normalized());
        contestedSpawnpointIsSafe.assign(contestedSpawnpointFlatDirection.size(), true);
        HideMarkers(*contestedSpawnpointContainer);
    }
    lqFlag->SetActive(true);
    if (hqFlag) hqFlag->SetActive(false);
    flagRenderer = lqFlag->Require<Renderer>();
}

void CapturePoint::OnFirstFrame() {
    if (BattleServer::IsNetwork()) {
        // The owner does not change here, so this only sets full progress and tints the flag,
        // without touching the score.
        if (owner != NO_OWNER) SyncStatus(CAPTURE_COMPLETE, owner);
        return;
    }
    // Swaps 0 and 1. An unowned point is left out, since -1 would turn into 2.
    if (GameManager::instance->reverseMode && owner != NO_OWNER) owner = 1 - owner;
    SetOwner(owner);
    if (owner == NO_OWNER && GameManager::instance->assaultMode) SetOwner(TEAM_RED);
    if (owner == NO_OWNER) control = 0;
    CallRepeating("UpdateOwner", UPDATE_RATE, UPDATE_RATE, [this] { UpdateOwner(); });
}

void CapturePoint::OnFrame() {
    const float raised = BattleServer::IsNetwork() ? capturing / CAPTURE_COMPLETE : control;
    const Vector3 position = flagParent->LocalPosition();
    // Half raised means a height of 1.2 + 0.5 * 4.8 = 3.6. Blending from the present height lets
    // the flag glide there when `control` changes in steps.
    flagParent->SetLocalPosition(
        Lerp(position, position.WithY(FLAG_BOTTOM + raised * FLAG_TRAVEL), Time::Delta() * FLAG_SPEED));
}

void CapturePoint::SetOwner(int team) {
    const int oldOwner = owner;
    pendingOwner = owner = team;
    TintFlag();
    ScoreUi::AddFlag(FlagDelta(TEAM_BLUE, oldOwner, team), FlagDelta(TEAM_RED, oldOwner, team));
    RefreshMinimap();
}

void CapturePoint::SyncStatus(float cap, int ownner) {
    // A progress that is not a number would enter the flag's height in `OnFrame` and stay there,
    // as each height is blended from the last.
    capturing = std::isfinite(cap) ? cap : 0;
    // Without this test a repeated message would count the same flag again, because `FlagDelta`
    // gives 1 for an unchanged owner.
    if (ownner != owner) {
        ScoreUi::AddFlagNetwork(FlagDelta(TEAM_BLUE, owner, ownner), FlagDelta(TEAM_RED, owner, ownner));
        owner = ownner;
        RefreshMinimap();
    }
    TintFlag();
}

void CapturePoint::TintFlag() {
    flagRenderer->OwnMaterial().color = Lerp(ColorScheme::TeamColor(owner), Color::BLACK, FLAG_DARKENING);
}

void CapturePoint::UpdateOwner() {
    if (!canBeCaptured) return;
    isContested = false;
    contestedSpawnpointIsSafe.assign(contestedSpawnpointIsSafe.size(), true);
    int blue = 0;
    int red = 0;
    for (const Actor* actor : ActorManager::AliveActorsInRange(Object().Position(), captureRange)) {
        blue += actor->team == TEAM_BLUE;
        red += actor->team == TEAM_RED;
        if (actor->team != owner) MarkThreatFrom(actor->Position());
    }

    if (blue + red > 0) {
        const int leader = red > blue ? TEAM_RED : TEAM_BLUE;
        // Four blue against one red give 3 * 0.05 = 0.15 a count, so a full red flag falls to zero
        // at the seventh count.
        const float pull = static_cast<float>(std::abs(blue - red)) * CAPTURE_RATE_PER_PERSON;
        control = leader == owner ? Clamp01(control + pull) : control - pull;
        if (leader != owner && control <= 0) {
            SetOwner(leader);
            control = CONTROL_WHEN_TAKEN;
        }
    }
    // Started again at each contested count, so `IsSafe` stays false until the action has run out
    // after the last one.
    if (isContested) unsafeAction.Start();
    flagRenderer->SetEnabled(control > 0);
}

void CapturePoint::MarkThreatFrom(Vector3 enemyPosition) {
    isContested = true;
    const Vector3 threat = (enemyPosition - Object().Position()).WithY(0).Normalized();
    // Both directions are flat and of unit length, so a dot product of 0.8 or more means the enemy
    // lies within about 37 degrees of the marker's direction.
    for (std::size_t i = 0; i < contestedSpawnpointIsSafe.size(); ++i)
        if (Dot(threat, contestedSpawnpointFlatDirection[i]) >= CONTESTED_SPAWNPOINT_SAFE_DOT)
            contestedSpawnpointIsSafe[i] = false;
}

Vector3 CapturePoint::GetSpawnPosition() {
    const int count = static_cast<int>(contestedSpawnpointIsSafe.size());
    if (!isContested || count == 0) return SpawnPoint::GetSpawnPosition();
    const auto& markers = contestedSpawnpointContainer->Children();
    // Walks the ring of markers from a random start to the first safe one: with four markers and a
    // start of 3 it tries 3, 0, 1, 2. If none is safe, the start itself is used.
    const int start = Random().RangeInt(0, count);
    for (int i = 0; i < count; ++i)
        if (const int index = (start + i) % count; contestedSpawnpointIsSafe[index])
            return markers.at(index)->Position();
    return markers.at(start)->Position();
}

}  // namespace anvil
