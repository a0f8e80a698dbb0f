#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "net/room/msg_stream.h"
#include "net/room/respawn_wait.h"
#include "net/room/room_quota.h"

namespace anvil {

class CapturePoint;
class Projectile;
class SocketClient;
class SyncablePlayer;
class SyncableSceneObject;
class SyncableVehicle;
class UdpSocket;
class VehicleSpawner;

enum class SocketType { Tcp = 0, Udt = 1 };

/// The client of one battle room, for the life of one network battle. It joins the room that
/// PublicData names, keeps the link alive, applies each frame what had been received when the frame
/// began (within a share of the frame), and knows the synchronised objects by their server ids.
/// Game thread only.
class BattleServer : public Component {
public:
    enum class BattleGameMode { Normal = 0, StoryMode = 1 };

    /// The player chose network play in the menu.
    static inline bool SelectedNetworkMode = true;
    /// The index of the infantry class chosen in the lobby.
    static inline int SelectedArms = 0;
    static inline Ref<BattleServer> ins;
    /// Pings sent and not yet answered. The main socket's receive thread lowers it for each echo, never below 0.
    static inline std::atomic<int> pingMsgNum = 0;

    /// A frame's share of the received messages: the first `MIN_MESSAGES_PER_FRAME` whatever they take, then as many
    /// as start within `MESSAGE_TIME_PER_FRAME`, up to `MAX_MESSAGES_PER_FRAME`.
    static constexpr int MIN_MESSAGES_PER_FRAME = 64;
    static constexpr int MAX_MESSAGES_PER_FRAME = 256;
    static constexpr std::chrono::milliseconds MESSAGE_TIME_PER_FRAME{5};
    /// While more than a frame's share waits at the frames' ends, the backlog must shrink over every span of this much
    /// frame time (`FrameTime`). One that does not comes from a room that sends faster than the battle applies, and its
    /// link is dropped; what a pause in frames has left drains, and the link is kept, however many pauses come.
    static constexpr std::chrono::seconds DRAIN_TIME{5};
    /// The room must have answered the join this long after the client began to dial.
    static constexpr std::chrono::seconds JOIN_TIME_LIMIT{20};
    /// Once the join is answered, the room must place the local player at a spawn point within this much frame time,
    /// and again after each of his deaths (`RespawnWait`). Without it he would wait under the next wave's text for
    /// ever.
    static constexpr std::chrono::seconds RESPAWN_TIME_LIMIT = RespawnWait::TIME_LIMIT;

    /// The time that the frame covers, as the limits above count it: its real length, but no more than a long frame,
    /// so that a pause in frames (the game in the background, a long hitch) counts for little.
    static float FrameTime();

    BattleServer();

    /// Back to a new process's state: offline, with nothing chosen in the menu.
    static void ResetStatics();

    static bool HasInstance() { return ins; }
    /// The switch that every rule tests: offline the game applies results itself, online it reports
    /// them and applies what the server sends. A battle whose link is dropped goes on offline.
    static bool IsNetwork() { return isnetwork; }
    /// Online, and the room's link is up: neither lost nor dropped.
    static bool HasLink();
    /// The room has said that it holds the round while the local player waits to be placed.
    static bool IsRoomWaiting();
    /// The player gives up on the room, back to the menu.
    static void LeaveRoom();
    static void SetIsNetwork(bool value) { isnetwork = value; }
    static bool IsEditor() { return IsNetwork(); }
    static bool IsHost() { return (ins && ins->ishost) || !IsNetwork(); }
    void SetHost() { ishost = true; }
    void KickHost() { ishost = false; }
    static BattleGameMode GetBattleMode() { return battlemode; }
    static void SetBattleMode(int mode) { battlemode = static_cast<BattleGameMode>(mode); }
    static void SetDoNotShowNetError() { DoNotShowNetError = true; }
    /// The last measured ping time in milliseconds.
    static int Ping2();
    void Tick() {}

    /// A message that cannot be queued is dropped: any message offline, and a Udp one while the side
    /// channel is not up.
    static void Send(MsgStream msg, NetTransferrType type = NetTransferrType::Tcp);
    static void Send(const CustomMsgObject& object) { Send(MsgStream::Create(object)); }
    static void Broadcast(MsgStream msg) { Send(std::move(msg)); }
    static void Broadcast(const CustomMsgObject& object) { Send(object); }

    /// The oldest message of the main socket, else of the side channel.
    static std::optional<MsgStream> PickOneMsg();
    /// Received messages that wait in either socket.
    static int Backlog();
    /// Applies the messages that had arrived when it began, the main socket's first, within the frame's share.
    void MsgLooper();
    void ProcessMsg(MsgStream& msg);
    /// For the lines that a room can make this client write as often as it likes, by their subject, which must be a
    /// text that lives as long as the program.
    LogThrottle& Complaints(std::string_view subject);

    /// Dials the room and queues the join, which leaves once the connection is made. Nothing here waits for
    /// the network: the dial has a thread, and a room that never answers shows the network error at its time limit.
    void Connect(const std::string& ip, int port, const std::string& roomId, int token);
    /// Opens the side channel that the server has offered, and introduces this client on it.
    void CheckUdpServer(int sessionId, int token, int port);
    /// Repeats the introduction until the server's first datagram has come.
    void CheckUdpServer();
    void DisConnected(bool ignoreUi);
    /// Leaves the room. With `ignoreAnyError`, as at a match's end, no network error is shown.
    static void TryDisconnected(bool ignoreAnyError);

    SyncablePlayer* GetSyncablePlayer(int id) const;
    SyncableVehicle* GetSyncableVehicle(int id) const;
    SyncableSceneObject* GetSyncableSceneObject(int id) const;
    bool RemoveSyncableSceneObject(int id) { return sceneobjs.erase(id) > 0; }
    CapturePoint* GetCapturePoint(int id);
    VehicleSpawner* GetVehicleSpawner(int id);
    /// Makes the copy of a room member, parked high above the map until the server respawns him.
    void CreateRemote(int id, int team);
    /// From the join's answer the local player waits for the room to place him.
    void AwaitPlacement() { respawnWait.Begin(); }
    /// The room's respawn order has put the local player at a spawn point.
    void PlacedPlayer() { respawnWait.End(); }
    /// The room has said that it holds the round: players gather, or the map loads.
    void RoomWaits();
    const Template& GetMedicPackTemplate();
    const Template& GetAmmoPackTemplate();
    const Template& GetGrenadeTemplate();

    /// The server knows no map: the client uploads where things are, and is answered with their ids.
    void SendUploadCapturePoint();
    void SendUploadVehicleSpawnner();
    void SyncUploadCapturePoint(Vector3 position, int id);
    void SyncUploadVehicleSpawnner(Vector3 position, int id);
    void SyncSpawnVehicle(int spawnerId, int syncId);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    SocketType mSocketType = SocketType::Tcp;
    /// What the local player has thrown and the server has not yet given an id, by waiting key.
    std::map<int, Ref<Projectile>> waitsceneobjs;
    /// The last waiting key. It starts at the local player's room id.
    int wait_spawnid = 1;
    std::vector<Ref<SyncablePlayer>> syncs;
    std::vector<Ref<SyncableVehicle>> vehivles;
    std::map<int, Ref<SyncableSceneObject>> sceneobjs;
    /// What the room has had this client build, kind by kind.
    RoomQuota builtVehicles{"vehicles", RoomBounds::VEHICLES};
    RoomQuota builtSoldiers{"soldiers", RoomBounds::SOLDIERS};
    RoomQuota builtFieldItems{"packs and grenades", RoomBounds::FIELD_ITEMS};
    RoomQuota replayedShots{"shots", RoomBounds::REPLAYED_SHOTS};
    /// The room has answered the join.
    bool hasevet = false;
    bool hasBeenUploadCapturePoint = false;

private:
    static bool IsMainSocketConnected();
    /// Neither connected nor still dialling.
    static bool IsMainSocketDown();
    static void CloseSockets();
    /// Ends the link of a room that misbehaves, which then counts as lost.
    void DropLink(std::string_view why);
    /// The same, when a socket has already said why.
    void EndLink();
    /// At a frame's end: adds the frame to the watch of a backlog over a frame's share, and drops the link once that
    /// backlog has not shrunk over `DRAIN_TIME` of frames.
    void WatchBacklog();
    /// After the frame's messages: drops the link of a room that leaves the join, or a wait of the player's for his
    /// respawn, unanswered past its limit.
    void WatchRoomAnswers();
    /// Begins the wait for a respawn once the local player is dead, whatever killed him: the room, a blast, or the
    /// player giving up his life.
    void WatchPlayersDeath();
    bool AQueueOverflowed() const;
    /// Applies one message; what it throws is logged, briefly.
    void Dispatch(MsgStream& msg);
    Routine TickRunner();
    const std::vector<Ref<CapturePoint>>& CapturePoints();
    const std::vector<Ref<VehicleSpawner>>& VehicleSpawners();

    static std::unique_ptr<SocketClient> socket;
    static std::unique_ptr<UdpSocket> _udp_socket;
    static inline bool isnetwork = false;
    static inline BattleGameMode battlemode = BattleGameMode::Normal;
    static inline bool DoNotShowNetError = false;

    std::string ip;
    int port = 8200;
    int session_id = -1;
    int udp_token = -1;
    int udp_port = -1;
    bool ishost = false;
    /// The loss of the main socket has been dealt with.
    bool hasSetting = false;
    bool IgnoreAnyError = false;
    /// The network error has been shown.
    bool shownNetError = false;
    /// The room misbehaved: nothing more of it is applied.
    bool linkDropped = false;
    /// Seconds since the capture points were uploaded, and since the side channel was checked.
    float time;
    float _time_udp = 0;
    /// When this client began to dial the room.
    std::chrono::steady_clock::time_point dialledAt;
    /// For the room to place the local player: from the join's answer, and from each of his deaths.
    RespawnWait respawnWait;
    /// While more than a frame's share waits: how many waited when the span began, and its frame time so far.
    struct BacklogSpan {
        int backlog = 0;
        float frameTime = 0;
    };
    std::optional<BacklogSpan> behind;

    Template remoteMedicPack;
    Template remoteAmmoPack;
    Template remoteGrenade;
    std::optional<std::vector<Ref<CapturePoint>>> caplist;
    std::optional<std::vector<Ref<VehicleSpawner>>> vehlist;
    std::map<std::string_view, LogThrottle> complaints;
};

/// The place of a room server inside the client. Offline battles need none.
class LocalServer {};

}  // namespace anvil
