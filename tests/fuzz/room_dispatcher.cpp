// The room server's messages, applied one a frame to a live battle with three soldiers and a vehicle
// of each kind. An input is a row of commands, each a length byte and then its custom type and fields.
// Besides the sanitizers' findings, it is a fault when a hook throws or a pose is no longer finite.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "actors/actor_manager.h"
#include "actors/capture_point.h"
#include "ai/cover_manager.h"
#include "content/content.h"
#include "content/environment/environment.h"
#include "content/hud/minimap_camera.h"
#include "content/maps/flag.h"
#include "content/vehicles/vehicles.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_player.h"
#include "weapons/weapon_manager.h"

namespace anvil {
namespace {

constexpr float FIELD_SIZE = 200;
constexpr int SOLDIERS = 3;
constexpr VehicleKind VEHICLES[] = {VehicleKind::Tank, VehicleKind::Helicopter, VehicleKind::Jeep,
                                    VehicleKind::Quadbike, VehicleKind::Boat};
constexpr int MAX_COMMANDS = 8;
/// Building a battle takes far longer than an input, so inputs share one until it is this old or this crowded.
constexpr int FRAMES_PER_BATTLE = 400;
constexpr std::size_t MAX_ROOT_OBJECTS = 80;

void Require(bool holds, const std::string& fault) {
    if (holds) return;
    std::printf("%s\n", fault.c_str());
    std::fflush(stdout);
    std::abort();
}

void BuildField() {
    SceneObject::Create("Ground", {0, -2, 0}).Add<BoxCollider>(Vector3(FIELD_SIZE, 4, FIELD_SIZE));
    SceneObject::Create("Cover").Add<CoverManager>();
    AddEnvironment({.waterHeight = -5});
    AddMinimapCamera({}, FIELD_SIZE);
    AddCapturePoint(SceneObject::Create("Blue", {0, 0, -20}), TEAM_BLUE).syncID = 1;
    AddCapturePoint(SceneObject::Create("Red", {0, 0, 20}), TEAM_RED).syncID = 2;
    int id = 0;
    for (const VehicleKind kind : VEHICLES) {
        ++id;
        AddVehicleSpawner(kind, {15.0f * static_cast<float>(id), 0, 0}).syncID = id;
    }
}

class Battle {
public:
    Battle() {
        RegisterContent();
        Scenes::Register("Field", 100, BuildField);
        Template::Load("_Managers").Instantiate();
        Template::Load("Battle/InputCanvas").Instantiate();
        ActorManager::instance->team0Bots = ActorManager::instance->team1Bots = 0;
        const auto rifle = WeaponManager::EntryNamed("M1");
        WeaponManager::instance->m_pInfantryEntryList = {{.m_pWeaponEntryArray = {rifle, rifle, rifle, rifle, rifle}}};
        RunFrame();
    }

    void Play(ByteView input) {
        if (!BattleServer::IsNetwork() || frames > FRAMES_PER_BATTLE || Scenes::Roots().size() > MAX_ROOT_OBJECTS)
            Start();
        for (int i = 0; i < MAX_COMMANDS && input.size() > 1 && BattleServer::IsNetwork(); ++i) {
            const std::size_t length = std::min<std::size_t>(input[0] + 1, input.size() - 1);
            Dispatch(input.subspan(1, length));
            input = input.subspan(1 + length);
            RunFrame();
        }
    }

private:
    void Start() {
        frames = 0;
        Scenes::Load("Field");
        RunFrame();
        RunFrame();
        Dispatch(
            Bytes{static_cast<std::uint8_t>(CustomMsgType::join_room), 1, TEAM_BLUE, 2, 2, TEAM_RED, 3, TEAM_BLUE});
        for (int id = 1; id <= std::ssize(VEHICLES); ++id) BattleServer::ins->SyncSpawnVehicle(id, id);
        RunFrame();
        for (int id = 1; id <= SOLDIERS; ++id) BattleServer::ins->GetSyncablePlayer(id)->SyncRespawn(100, 0);
    }

    static void Dispatch(ByteView command) {
        Bytes payload = {MsgStream::FIRST_BYTE, static_cast<std::uint8_t>(MsgType::CUSTOM_CMD)};
        for (const std::uint8_t byte : command) payload.push_back(byte);
        MsgStream msg = MsgStream::Create(payload, static_cast<int>(payload.size()));
        BattleServer::ins->ProcessMsg(msg);
    }

    void RunFrame() {
        ++frames;
        const Log::Tap errors(
            [](LogLevel level, std::string_view line) { Require(level != LogLevel::Error, std::string(line)); });
        engine.RunFrame(Time::FIXED_STEP);
        for (const SceneObject* root : Scenes::Roots()) {
            Require(IsFinite(root->Position()) && IsFinite(root->Rotation()), root->name + " has no finite pose");
        }
    }

    Engine engine{Engine::Options{}};
    int frames = 0;
};

}  // namespace
}  // namespace anvil

// The battle outlives the engine's statics, which go before the leak checker's own check at the exit and leave the
// scene's objects unreachable there. Each input is still checked for leaks as it runs.
extern "C" const char* __lsan_default_options() {
    return "leak_check_at_exit=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at the program's exit, the engine's own statics may have gone first.
    static auto* battle = new anvil::Battle;
    battle->Play({data, size});
    return 0;
}
