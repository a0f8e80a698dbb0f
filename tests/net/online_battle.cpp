/*
 * Puts the client into a network battle against a scripted room and lets a test speak for that
 * room. The constructor sets the mode, the weapons and the canvas, Enter stores the address and
 * loads the battle, and JoinAndSpawn goes through admission over the connection. Later commands
 * mostly reach BattleServer directly through Apply, while Sent waits for what the client has sent
 * to the room.
 */
#include "net/online_battle.h"

#include "content/vehicles/vehicles.h"
#include "engine/platform/operator_settings.h"
#include "foundation/color_scheme.h"
#include "net/room/public_data.h"
#include "player/touch/input_canvas_root.h"

namespace anvil {

OnlineBattle::OnlineBattle() {
    BattleServer::SelectedNetworkMode = true;
    BattleServer::SelectedArms = 1;
    const auto entry = WeaponManager::EntryNamed;
    // Slot 0 stays empty so that the weapons stand in slot 1, the number set in SelectedArms.
    WeaponManager::instance->m_pInfantryEntryList = {
        {},
        {.m_pWeaponEntryArray = {entry("ak"), entry("S-IND7"), entry("FRAG"), entry("MEDIPACK"), entry("AMMO BAG")}}};
    OperatorSettings::Current().playerUuid = 0x0102030405060708;
    OperatorSettings::Current().crashCheckConstant = 0xf0000001;
    if (!InputCancasRoot::ins) Template::Load("Battle/InputCanvas").Instantiate();
    RunFrames();
}

void OnlineBattle::Enter(int port, const std::string& ip) {
    // Set before the battle loads, because the client dials this address when it starts.
    PublicData::ins() = {.port = port, .ip = ip, .room_rid = "77", .token = 9};
    StartBattle({.build = [] {
        AddVehicleSpawner(VehicleKind::Tank, {32, 0, 0});
        AddVehicleSpawner(VehicleKind::Jeep, {64, 0, 0});
        AddVehicleSpawner(VehicleKind::Helicopter, {96, 0, 0});
        AddVehicleSpawner(VehicleKind::Boat, {128, 0, 0});
    }});
}

void OnlineBattle::JoinAndSpawn() {
    Enter(room.Server().Port());
    // Waits for the client's request, so that the admission is not sent before it.
    Sent(CustomMsgType::join_room);
    room.Send(0, Command(CustomMsgType::join_room)
                     .WriteByte(ME)
                     .WriteByte(TEAM_BLUE)
                     .WriteByte(1)
                     .WriteByte(FOE)
                     .WriteByte(TEAM_RED));
    room.OfferUdp(0);
    // A failed assertion leaves only this function: the caller goes on, with no soldiers spawned.
    ASSERT_TRUE(WaitUntil([&] { return room.HasUdp(0); }));
    for (const int id : {ME, FOE})
        Apply(Command(CustomMsgType::respawn_player).WriteByte(id).WriteInt16(100).WriteInt32(0));
    RunSeconds(1.5f);
}

SyncableVehicle& OnlineBattle::SpawnVehicle(int id) {
    // Both messages begin with a count of one. The vehicle takes its spawner's id, and x is 32
    // times that id, as in Enter: 64 for the jeep.
    Apply(Command(CustomMsgType::upload_vehiclespawnner).WriteByte(1).WriteByte(id).WriteXyz({32.0f * id, 0, 1}));
    Apply(Command(CustomMsgType::spawn_vehicle).WriteByte(1).WriteByte(id).WriteInt16(id));
    RunFrames(2);
    return *Ref(BattleServer::ins->GetSyncableVehicle(id));
}

void OnlineBattle::SeatList(int vehicle, const std::vector<std::pair<int, int>>& seats) {
    MsgStream msg = Command(CustomMsgType::vehicle_opt);
    msg.WriteByte(VehicleOptType::seat_list).WriteInt16(vehicle);
    // No count precedes the pairs; the list ends with the payload.
    for (const auto& [player, seat] : seats) msg.WriteInt16(player).WriteByte(seat);
    Apply(msg);
}

void OnlineBattle::Apply(const MsgStream& msg) {
    MsgStream received = MsgStream::Create(RoomWire::PayloadOf(msg), msg.stream.Length());
    BattleServer::ins->ProcessMsg(received);
}

MsgStream OnlineBattle::Sent(CustomMsgType type, NetTransferrType channel, std::size_t count) {
    // Counts all such commands since the connection began, so one sent earlier satisfies a count
    // of 1 at once. To wait for a second one, pass 2.
    if (!WaitUntil([&] { return room.Received(0, type, channel).size() >= count; })) {
        throw std::runtime_error(Format("the client has not sent command {}", static_cast<int>(type)));
    }
    const Bytes payload = room.Received(0, type, channel).back();
    return MsgStream::Create(payload, static_cast<int>(payload.size()));
}

bool OnlineBattle::ShowsNetworkError() {
    return InputCancasRoot::ins->neterr->IsActive();
}

}  // namespace anvil
