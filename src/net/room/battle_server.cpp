/*
 * Runs the client's side of one battle room, frame by frame. The first frame dials the room and
 * queues the join. Every frame then uploads the capture points at intervals until that is marked
 * as done, checks the links twice a second, applies waiting messages, and judges whether the room
 * keeps its time limits. A ping routine runs beside this and takes the battle offline when the
 * echoes stay away. The sockets and the online switch are static, while linkDropped belongs to the
 * instance and, once set, keeps later frames from applying messages.
 */
#include "net/room/battle_server.h"

#include "actors/actor.h"
#include "engine/core.h"
#include "engine/platform/operator_settings.h"
#include "foundation/pacing.h"
#include "net/room/battle_sockets.h"
#include "net/room/public_data.h"
#include "player/fps_actor_controller.h"
#include "player/touch/input_canvas_root.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

constexpr int UDT_PORT = 9000;
constexpr float PING_PERIOD = 5;
constexpr int MAX_UNANSWERED_PINGS = 3;
constexpr float UPLOAD_PERIOD = 5;
constexpr float LINK_CHECK_PERIOD = 0.5f;
constexpr int COMPLAINTS_PER_SECOND = 8;

MsgStream JoinRequest(const std::string& roomId, int token) {
    MsgStream msg = MsgStream::Create(CustomMsgType::join_room);
    msg.Write(roomId).WriteInt64(OperatorSettings::Current().playerUuid).WriteInt32(token);
    msg.WriteByte(BattleServer::SelectedArms);
    // The server expects these fields, which never vary.
    msg.WriteByte(1).WriteByte(0).WriteInt32(1).WriteInt16(1).WriteByte(1);
    return msg;
}

}  // namespace

// Static, so they can outlast a component: OnCreate and Connect both close what is left over
// before anything new is dialled.
std::unique_ptr<SocketClient> BattleServer::socket;
std::unique_ptr<UdpSocket> BattleServer::_udp_socket;

// The upload clock starts full, so that the first upload leaves as soon as the main socket is
// connected and not 5 seconds later.
BattleServer::BattleServer() : ip(OperatorSettings::Current().roomAddress), time(UPLOAD_PERIOD) {}

void BattleServer::OnCreate() {
    ins = this;
    CloseSockets();
    isnetwork = true;
}

void BattleServer::ResetStatics() {
    SelectedNetworkMode = true;
    SelectedArms = 0;
    pingMsgNum = 0;
    isnetwork = false;
    battlemode = BattleGameMode::Normal;
    DoNotShowNetError = false;
}

void BattleServer::OnFirstFrame() {
    DoNotShowNetError = false;
    pingMsgNum = 0;
    ishost = true;
    const PublicData& room = PublicData::ins();
    dialledAt = PacingClock::Now();
    Connect(room.ip, room.port, room.room_rid, room.token);
}

void BattleServer::OnFrame() {
    if (!hasBeenUploadCapturePoint && IsMainSocketConnected()) {
        time += Time::Delta();
        if (time > UPLOAD_PERIOD) {
            time = 0;
            SendUploadCapturePoint();
        }
    }

    _time_udp += Time::Delta();
    if (_time_udp > LINK_CHECK_PERIOD) {
        _time_udp = 0;
        CheckUdpServer();
        // Also when the room was never reached, or the player would wait for a wave that never comes.
        if (!shownNetError && !IgnoreAnyError && InputCancasRoot::ins && IsMainSocketDown()) {
            // Shown once per battle. Clearing hasevet also keeps WatchPlayersDeath from beginning
            // another wait.
            shownNetError = true;
            hasevet = false;
            InputCancasRoot::ins->ShowNeterr();
        }
    }

    // Messages go first, so that an answer which has already arrived is applied before the limits
    // are judged.
    MsgLooper();
    WatchRoomAnswers();

    if (socket && socket->IsDown() && !hasSetting) {
        socket->Terminal();
        hasSetting = true;
    }
}

void BattleServer::WatchRoomAnswers() {
    // Only a room that was reached: one that was not shows the network error already.
    if (linkDropped || !IsMainSocketConnected()) return;
    if (!hasevet) {
        // Measured on the clock from dialledAt, so a long frame counts in full here. The respawn
        // wait below adds up FrameTime, which caps it.
        if (PacingClock::Now() - dialledAt >= JOIN_TIME_LIMIT) DropLink("it has not answered the join");
        return;
    }
    WatchPlayersDeath();
    if (const std::optional<std::string_view> overdue = respawnWait.Advance(FrameTime())) DropLink(*overdue);
}

// Looks at the player's state instead of at a death event, so Begin is called again on each pass
// for as long as he is dead.
void BattleServer::WatchPlayersDeath() {
    const FpsActorController* player = FpsActorController::instance;
    if (hasevet && player && player->actor && player->actor->dead) respawnWait.Begin();
}

void BattleServer::RoomWaits() {
    // The death may have come in the same frame.
    WatchPlayersDeath();
    respawnWait.RoomWaits();
}

float BattleServer::FrameTime() {
    return Min(Time::RealDelta(), Time::MAX_DELTA);
}

// The instance is cleared before the link, so from here on HasLink and TryDisconnected act as if
// there were no battle.
void BattleServer::OnDestroy() {
    PublicData::DestroyInstance();
    ins = nullptr;
    DisConnected(true);
    pingMsgNum = 0;
}

// Replaces any earlier link. The join is queued right after Startup, without waiting for the
// connection. For Udt the given port is not used, and ip and port keep their old values.
void BattleServer::Connect(const std::string& address, int serverPort, const std::string& roomId, int token) {
    CloseSockets();
    if (mSocketType == SocketType::Tcp) {
        ip = address;
        port = serverPort;
        socket = std::make_unique<TcpSocket>();
        socket->Startup(ip, port);
    } else {
        socket = std::make_unique<UdtSocket>();
        socket->Startup(address, UDT_PORT);
    }
    StartRoutine(TickRunner());
    Send(JoinRequest(roomId, token));
}

// Against a room that never echoes, the count goes 1, 2, 3 at 5, 10 and 15 seconds, and the third
// ping is followed at once by TryDisconnected. Echoes lower the count in between, so only a run of
// missing ones reaches the limit.
Routine BattleServer::TickRunner() {
    for (;;) {
        co_await WaitSeconds(PING_PERIOD);
        // Counted before the ping leaves, since its echo may be in before this routine goes on.
        const int unanswered = socket ? ++pingMsgNum : pingMsgNum.load();
        if (socket) socket->SendPingMsg();
        if (unanswered >= MAX_UNANSWERED_PINGS) TryDisconnected(false);
    }
}

void BattleServer::CheckUdpServer(int sessionId, int token, int udpPort) {
    // The stored numbers start at -1, so a repeat before the server has offered the side channel
    // ends here.
    if (sessionId < 0 || token < 0 || udpPort < 0 || !IsMainSocketConnected()) return;
    if (!_udp_socket) {
        _udp_socket = std::make_unique<UdpSocket>();
        _udp_socket->Startup(ip, udpPort);
    }
    // Kept for the overload without arguments, which repeats this introduction every half second.
    // The socket itself is made only once, so a repeat just sends the message again.
    session_id = sessionId;
    udp_token = token;
    udp_port = udpPort;

    MsgStream msg = MsgStream::Create(CustomMsgType::udp_info);
    msg.WriteInt32(sessionId).WriteInt32(token);
    Send(std::move(msg), NetTransferrType::Udp);
}

void BattleServer::CheckUdpServer() {
    if (_udp_socket && !_udp_socket->_IsConnected) CheckUdpServer(session_id, udp_token, udp_port);
}

// Closing the sockets makes the link look lost to the next check in OnFrame. That check shows the
// network error unless IgnoreAnyError was set here first.
void BattleServer::TryDisconnected(bool ignoreAnyError) {
    if (!IsNetwork() || !ins) return;
    ins->IgnoreAnyError = ignoreAnyError;
    ins->DisConnected(false);
}

void BattleServer::DisConnected(bool /*ignoreUi*/) {
    StopAllRoutines();
    CloseSockets();
    isnetwork = false;
    ishost = false;
}

// Resets both pointers, so code that holds a raw socket pointer must not use it after a call that
// can end up here.
void BattleServer::CloseSockets() {
    socket.reset();
    _udp_socket.reset();
}

bool BattleServer::HasLink() {
    return isnetwork && ins && !ins->linkDropped && IsMainSocketConnected();
}

bool BattleServer::IsRoomWaiting() {
    return HasLink() && ins->respawnWait.RoomIsWaiting();
}

void BattleServer::LeaveRoom() {
    // The scene's end ends the link.
    Scenes::Load(GameManager::MENU_LEVEL_INDEX);
}

bool BattleServer::IsMainSocketConnected() {
    return socket && socket->IsConnected();
}

// A missing socket counts as down, which is how a battle that has gone offline still gets its
// network error.
bool BattleServer::IsMainSocketDown() {
    return !socket || socket->IsDown();
}

int BattleServer::Ping2() {
    return socket ? socket->Ping() : 0;
}

// UdpReliable shares the main socket with Tcp. Only plain Udp takes the side channel, and it is
// dropped unless the main socket is connected too.
void BattleServer::Send(MsgStream msg, NetTransferrType type) {
    if (!socket || msg.stream.Length() == 0) return;
    if (type == NetTransferrType::Tcp || type == NetTransferrType::UdpReliable) {
        socket->AddSendMsg(std::move(msg));
    } else if (type != NetTransferrType::Udp) {
        Log::Error("unsuport type = {}", static_cast<int>(type));
    } else if (_udp_socket && socket->IsConnected()) {
        _udp_socket->AddSendMsg(std::move(msg));
    }
}

std::optional<MsgStream> BattleServer::PickOneMsg() {
    if (!socket) return std::nullopt;
    if (auto msg = socket->PickOneMsg()) return msg;
    return _udp_socket ? _udp_socket->PickOneMsg() : std::nullopt;
}

void BattleServer::MsgLooper() {
    if (linkDropped) return;
    const FrameShare share({MIN_MESSAGES_PER_FRAME, MAX_MESSAGES_PER_FRAME, MESSAGE_TIME_PER_FRAME});
    // What arrives while these are applied waits for the next frame, so that a room cannot hold a frame for ever.
    int fromMain = socket ? socket->Waiting() : 0;
    int fromSide = _udp_socket ? _udp_socket->Waiting() : 0;
    for (int handled = 0; fromMain + fromSide > 0 && share.HasRoom(handled); ++handled) {
        // A message may end the link, and the sockets with it.
        SocketClient* from = fromMain > 0 ? socket.get() : _udp_socket.get();
        --(fromMain > 0 ? fromMain : fromSide);
        if (!from) return;
        if (std::optional<MsgStream> msg = from->PickOneMsg()) Dispatch(*msg);
    }

    if (AQueueOverflowed()) {
        EndLink();
    } else {
        WatchBacklog();
    }
}

void BattleServer::Dispatch(MsgStream& msg) {
    try {
        ProcessMsg(msg);
    } catch (const std::exception& failure) {
        Complaints("dispatch").Error("{} on \"{}\": {}", TypeName(), Object().name, LogExcerpt(failure.what()));
    } catch (...) {
        Complaints("dispatch").Error("{} on \"{}\": unknown exception", TypeName(), Object().name);
    }
}

int BattleServer::Backlog() {
    return (socket ? socket->Waiting() : 0) + (_udp_socket ? _udp_socket->Waiting() : 0);
}

// Works in spans. If 400 messages wait when a span begins and 390 when it has lasted 5 seconds of
// frame time, a new span begins at 390; with 400 or more the link is dropped. A single frame end
// with 256 or fewer forgets the span.
void BattleServer::WatchBacklog() {
    const int backlog = Backlog();
    if (backlog <= MAX_MESSAGES_PER_FRAME) {
        behind.reset();
        return;
    }
    // Over frame time, since a pause in frames is no fault of the room's, however long, and however often it comes.
    if (behind && (behind->frameTime += FrameTime()) < static_cast<float>(DRAIN_TIME.count())) return;
    if (behind && backlog >= behind->backlog) return DropLink("it sends faster than the battle can apply");
    behind = BacklogSpan{.backlog = backlog};
}

bool BattleServer::AQueueOverflowed() const {
    return (socket && socket->Overflowed()) || (_udp_socket && _udp_socket->Overflowed());
}

void BattleServer::DropLink(std::string_view why) {
    Log::Warning("The room server's link is dropped: {}", why);
    EndLink();
}

// The sockets are terminated but not reset, so TickRunner goes on counting pings and in the end
// takes the battle offline.
void BattleServer::EndLink() {
    linkDropped = true;
    // Then the link is lost as if the server had gone: the network error, and offline once the pings fail.
    if (socket) socket->Terminal();
    if (_udp_socket) _udp_socket->Terminal();
}

// The throttle is built on a subject's first use and kept, so one noisy subject does not use up
// the allowance of another.
LogThrottle& BattleServer::Complaints(std::string_view subject) {
    return complaints.try_emplace(subject, COMPLAINTS_PER_SECOND).first->second;
}

}  // namespace anvil
