/*
 * Matches the game's calls with the gateway's replies, and passes what the server sends unasked to
 * the match-making or the log. A call waits in _request under its id until PushResponse takes it
 * out or UpdateTimeOut ends it; losing the connection does not end it early. The links count ties
 * a call to its connection. UpdateTimeOut has to be called regularly, since time-outs and the
 * keep-alive both run from it.
 */
#include "net/gateway/rpc_client.h"

#include <vector>

#include "engine/core.h"
#include "engine/math/background_random.h"
#include "foundation/utils.h"
#include "net/dev_config.h"
#include "net/gateway/client_rpc_wrapper.h"
#include "net/gateway/gateway_server.h"
#include "net/gateway/match_push.h"
#include "net/gateway/rpc.pb.h"
#include "net/gateway/rpc_service.h"

namespace anvil {
namespace {

using Status = RpcTcpSocket::Status;

constexpr int MIN_FRAMES_BETWEEN_DISCONNECTS = 20;
/// The keep-alive clock starts at a random value, so that clients that connect together spread out.
constexpr float MAX_TICK_HEAD_START = 15;
constexpr float MIN_TICK_JITTER = 1;
constexpr float MAX_TICK_JITTER = 3;
/// The gateway's match-making services have names that start with this letter.
constexpr char MATCH_SERVICE_INITIAL = 'l';
/// Of a server call's method name, in the log. Its service name is one of the game's own.
constexpr std::size_t METHOD_EXCERPT = 48;

void TakeServerTime(const rpc::Protocol& protocol) {
    if (protocol.timestamp() > 0) Utils::SetCurrentServerTime(protocol.timestamp());
}

}  // namespace

// Defined here because the header only forward-declares RpcService, and destroying a
// std::unique_ptr to it needs the complete type.
RpcClient::RpcClient() = default;
RpcClient::~RpcClient() = default;

// Frames are counted from the last disconnect that went through: after one at frame 100, an
// unforced call at 120 is ignored and one at 121 is carried out.
void RpcClient::Disconnect(bool force) {
    if (!force && Time::FrameCount() - nframe_dis <= MIN_FRAMES_BETWEEN_DISCONNECTS) return;
    socket.Terminal();
    nframe_dis = Time::FrameCount();
}

template <class Payload>
void RpcClient::Call(const std::string& service, const std::string& method, Payload payload, RpcCallback cb) {
    if (!IsConnected()) {
        if (cb) cb(RpcRespone::TimedOut());
        return;
    }
    const auto item = std::make_shared<ClientRpcWrapper>(service, method, std::move(payload), std::move(cb));
    // Stamped so that UpdateTimeOut can tell a call of this connection from one left over from an
    // earlier one.
    item->link = links;
    _request[item->id] = item;
    socket.SendRequest(item);
}

void RpcClient::SendRequest(const std::string& service, const std::string& method, const std::string& json,
                            RpcCallback cb) {
    Call(service, method, json, std::move(cb));
}

void RpcClient::SendRequest(const std::string& service, const std::string& method, const ProtoRecord& record,
                            RpcCallback cb) {
    Call(service, method, Encode(record), std::move(cb));
}

void RpcClient::SendResponse(std::uint32_t id, Bytes content) {
    if (IsConnected()) socket.SendResponse(std::make_shared<ClientRpcWrapper>(id, std::move(content)));
}

void RpcClient::UpdateTimeOut(float elapsed) {
    // Collected first, since a callback may make new calls.
    std::vector<std::shared_ptr<ClientRpcWrapper>> expired;
    bool stalled = false;
    for (const auto& [id, item] : _request) {
        item->time -= elapsed;
        if (item->time > 0) continue;
        expired.push_back(item);
        // A call stamped 2 that expires while links is 3 belongs to a lost connection, so it times
        // out without bringing down the new one.
        stalled = stalled || item->link == links;
    }
    // Before the callbacks, which then find the link down.
    if (stalled && IsConnected()) {
        linkLog.Warning("The gateway link is dropped: a call went unanswered");
        socket.Terminal();
    }
    for (const auto& item : expired) {
        item->InVoke(RpcRespone::TimedOut());
        _request.erase(item->id);
    }

    tick += elapsed;
    // Both tests are needed: the socket is connected a little before the posted status gets here,
    // and a call made in between would still carry the old link number.
    if (tick > DevConfig::TimeTickForRPC && _Status == Status::Connected && IsConnected()) {
        tick = 0;
        // Waits in _request like other calls, so an unanswered tick uncovers a dead link even when
        // the game itself asks nothing.
        SendRequest("rpc", "tick", "", [](const RpcRespone&) {});
    }
}

void RpcClient::SetTrustMe(const std::string& text) {
    if (IsConnected()) socket.SetTruseMeString(text);
}

void RpcClient::TryCheckConnection() const {
    if (!IsConnected() && GatewayServer::ins) GatewayServer::ins->CheckStatus();
}

void RpcClient::ResetForHotUpdate() {
    nframe_dis = 0;
    _Status = Status::Disconnected;
    tick = 0;
}

void RpcClient::OnTcpStatusChange(Status status) {
    if (status == Status::Connected) {
        ++links;
        // The clock starts between 1 and 18 seconds: a draw of 4 and a jitter of 2 bring the first
        // tick forward by 6 seconds.
        tick = BackgroundRandom().Range(0, MAX_TICK_HEAD_START);
        tick += BackgroundRandom().Range(MIN_TICK_JITTER, MAX_TICK_JITTER);
    } else if (status == Status::Disconnected && _Status == Status::Connected) {
        tick = 0;
    }
    // Stored before the watcher is told, so that Link() is already up to date if the watcher asks.
    _Status = status;

    GatewayServer* watcher = GatewayServer::ins;
    if (!watcher) return;
    if (status == Status::Connected) watcher->OnServerConnected();
    if (status == Status::ConnectFaild) watcher->OnServerConnectFaild();
    if (status == Status::Disconnected) watcher->OnServerDisconnected();
}

void RpcClient::PushResponse(std::uint32_t id, RpcRespone outcome) {
    if (outcome.protocol) TakeServerTime(*outcome.protocol);
    // Taken out before the callback runs, so a second reply with this id finds nothing, and the
    // callback may make new calls.
    const auto pending = _request.extract(id);
    if (!pending) return;
    outcome.timesend -= pending.mapped()->ts;
    pending.mapped()->InVoke(outcome);
}

void RpcClient::PushResponse(std::uint32_t id, ByteView content) {
    if (_request.contains(id)) PushResponse(id, RpcRespone::Answered(Decode<rpc::Protocol>(content)));
}

void RpcClient::PushRequest(std::uint32_t /*id*/, const std::string& service, const std::string& method,
                            ByteView content) {
    if (!service.starts_with(MATCH_SERVICE_INITIAL)) return LogServiceCall(service, method, content);

    rpc::Protocol protocol;
    if (!BytesConverter::TryParse(content, protocol)) return;
    TakeServerTime(protocol);
    if (protocol.type() == PROTOCOL_JSON) HandleMatchPush(method, protocol.json(), matchLog);
}

void RpcClient::LogServiceCall(const std::string& service, const std::string& method, ByteView content) {
    const std::string className = "Services." + service;
    // Only names that Create knows are stored, so unknown ones never make the map grow.
    if (!services.contains(className)) {
        auto created = RpcService::Create(className);
        if (!created) return unknownServiceLog.Warning("UnKnown services:{}", LogExcerpt(className));
        services[className] = std::move(created);
    }

    rpc::Protocol protocol;
    if (!BytesConverter::TryParse(content, protocol)) return;
    if (protocol.type() == PROTOCOL_JSON || protocol.type() == PROTOCOL_BYTES) {
        serviceLog.Warning("[Server Rpc Call]:{}.{} params----{}", className, LogExcerpt(method, METHOD_EXCERPT),
                           protocol.type() == PROTOCOL_JSON ? LogExcerpt(protocol.json()) : "pb");
    }
}

}  // namespace anvil
