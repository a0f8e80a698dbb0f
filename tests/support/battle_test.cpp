/*
 * Builds a flat battlefield in code and starts a match on it, which a test then fills with
 * scripted soldiers and steps by frames. The constructor creates the managers, `StartBattle`
 * writes its options to them and loads a scene made by a registered builder, and soldiers are
 * added once that scene stands. The home points become available when the builder has run. The
 * camera and picture helpers serve tests that look at the result.
 */
#include "support/battle_test.h"

#include <limits>
#include <stdexcept>

#include "ai/cover_manager.h"
#include "content/bots/level_navigation.h"
#include "content/content.h"
#include "content/environment/environment.h"
#include "content/hud/minimap_camera.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/maps/flag.h"
#include "content/soldier/soldier.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "support/engine/screenshot.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

constexpr char FIELD_SCENE[] = "Test Field";
constexpr int FIELD_BUILD_INDEX = 100;

SceneObject& AddBox(std::string name, Vector3 center, Vector3 size, Color color) {
    SceneObject& box = SceneObject::Create(std::move(name), center);
    MeshBuilder model;
    // Centred on the object's own origin, because the object already stands at `center`.
    model.Box({}, size, color);
    AddMesh(box, model.Build());
    box.Add<BoxCollider>(size);
    return box;
}

// A name's position is its slot: {"", "X"} leaves slot 0 empty and puts X in slot 1. Slots past
// the end of the list stay empty.
WeaponManager::LoadoutSet LoadoutNamed(const std::vector<std::string>& names) {
    std::array<WeaponManager::EntryPtr, Actor::WEAPON_SLOTS> entries;
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        if (names[slot].empty()) continue;
        // `at` throws when there are more names than slots, which also keeps the plain index in
        // the next line within range.
        entries.at(slot) = WeaponManager::EntryNamed(names[slot]);
        if (!entries[slot]) throw std::invalid_argument("no weapon is named " + names[slot]);
    }
    return {entries[0], entries[1], entries[2], entries[3], entries[4]};
}

}  // namespace

BattleTest::BattleTest() {
    RegisterContent();
    Template::Load("_Managers").Instantiate();
    // Out of reach for a test's scoring, and half the maximum so that even twice the value still
    // fits an int.
    GameManager::instance->victoryPoints = std::numeric_limits<int>::max() / 2;
    BattleServer::SelectedNetworkMode = false;
}

void BattleTest::StartBattle(const BattleOptions& options) {
    ActorManager::instance->team0Bots = options.blueBots;
    ActorManager::instance->team1Bots = options.redBots;
    ActorManager::instance->spawnTime = options.spawnTime;

    // The builder keeps its own copy of the options, so it does not depend on the caller's object
    // when it runs. It does write to this fixture, which has to be alive then.
    Scenes::Register(FIELD_SCENE, FIELD_BUILD_INDEX, [this, options] {
        // The box is 4 thick around a centre at -2, so its top is at -2 + 4 / 2 = 0. It is 400
        // wide and reaches from -200 to 200.
        SceneObject& ground = AddBox("Ground", {0, -2, 0}, {2 * FIELD_RADIUS, 4, 2 * FIELD_RADIUS}, palette::GRASS);
        ground.Require<Renderer>().shadowCasting = ShadowCasting::Off;
        AddEnvironment({.waterHeight = std::nullopt});
        AddMinimapCamera({}, 2 * FIELD_RADIUS);
        blueHome = AddCapturePoint(BLUE_HOME, TEAM_BLUE);
        redHome = AddCapturePoint(RED_HOME, TEAM_RED);
        blueHome->canBeCaptured = redHome->canBeCaptured = false;
        if (!options.navigation) SceneObject::Create("Cover").Add<CoverManager>();
        if (options.build) options.build();
        // Comes after the test's own additions, so that its blocks are in the scene by the time
        // the navigation is made.
        if (options.navigation)
            AddLevelNavigation("", Bounds::Around({}, {2 * FIELD_RADIUS, 40, 2 * FIELD_RADIUS}), -10);
    });
    Scenes::Load(FIELD_SCENE);
    RunFrames(2);
}

Actor& BattleTest::AddSoldier(int team, const std::vector<std::string>& loadout, bool asPlayer) {
    // Capturing by reference is enough here, since the template is used up before this function
    // returns.
    const Template scripted("Scripted Soldier", [&](SceneObject& root) {
        const SoldierParts parts = BuildSoldier(root);
        ScriptedController& script = root.Add<ScriptedController>();
        script.actor = parts.actor;
        script.localPlayer = asPlayer;
        script.weaponParent = asPlayer ? parts.eye : parts.weaponMount;
        script.loadout = LoadoutNamed(loadout);
        parts.actor.controller = script;
        parts.actor.autoMoveActor = true;
        parts.actor.HasControl = asPlayer;
        parts.actor.team = team;
    });
    Actor& soldier = scripted.Instantiate().Require<Actor>();
    RunFrames();
    return soldier;
}

Actor& BattleTest::SpawnSoldier(int team, Vector3 position, const std::vector<std::string>& loadout, bool asPlayer) {
    // This already runs a frame with the soldier dead. None runs after `SpawnAt`, so whatever
    // needs a frame to follow the spawn waits for the test's next one.
    Actor& soldier = AddSoldier(team, loadout, asPlayer);
    soldier.Object().SetPosition(position);
    soldier.SpawnAt(position);
    return soldier;
}

ScriptedController& BattleTest::ScriptOf(const Actor& soldier) {
    return soldier.Object().Require<ScriptedController>();
}

CapturePoint& BattleTest::AddCapturePoint(Vector3 position, int owner) {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return anvil::AddCapturePoint(SceneObject::Create("Capture Point", position), owner);
}

SceneObject& BattleTest::AddBlock(Vector3 center, Vector3 size) {
    return AddBox("Block", center, size, palette::CONCRETE);
}

void BattleTest::Watch(Vector3 from, Vector3 target, float fieldOfView) {
    // Cameras that draw into a texture stay on, as they do not compete for the screen. An earlier
    // watcher is replaced, so a test can call this again to move its view.
    for (Camera* other : Scenes::FindAll<Camera>())
        if (!other->targetTexture) other->SetEnabled(false);
    DestroyNow(watcher);
    watcher = AddCamera(from, target, fieldOfView).Object();
}

Bitmap BattleTest::Screenshot(const std::string& name) {
    // The overlay is moved out for this one picture and put back afterwards, so later frames have
    // their HUD again.
    auto hud = std::exchange(Graphics::overlay, nullptr);
    Bitmap picture = anvil::Screenshot(name);
    Graphics::overlay = std::move(hud);
    return picture;
}

}  // namespace anvil
