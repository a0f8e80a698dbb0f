#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "foundation/singleton.h"
#include "net/gateway/bytes_converter.h"
#include "net/gateway/rpc_respone.h"
#include "net/gateway/rpc_tcp_socket.h"

namespace anvil {

class RpcService;

/// The game's one client of the gateway: `RpcClient::ins()`. A call is named by a service and a
/// method, and its callback gets exactly one outcome: the reply, or a time-out. A callback may run
/// after its caller is gone, so it holds objects by `Ref`. Game thread only.
class RpcClient final : public Singleton<RpcClient>, public RpcTcpSocket::Listener {
public:
    RpcClient();
    ~RpcClient();
    /// The next access makes a new, unconnected client.
    static void ResetStatics() { DestroyInstance(); }

    void Connect(const std::string& ip, int port) { socket.Connect(ip, port); }
    bool IsConnected() const { return socket.IsConnected(); }
    /// The number of the connection that is up, counting from 1; 0 while none is. What was asked on one connection,
    /// such as a place in the queue, the gateway forgets with it.
    int Link() const { return _Status == RpcTcpSocket::Status::Connected && IsConnected() ? links : 0; }
    /// Without `force`, it is ignored within 20 frames of the last one.
    void Disconnect(bool force);

    /// While not connected, the callback gets its time-out before this returns.
    void SendRequest(const std::string& service, const std::string& method, const std::string& json, RpcCallback cb);
    void SendRequest(const std::string& service, const std::string& method, const ProtoRecord& record, RpcCallback cb);
    void SendResponse(std::uint32_t id, Bytes content);

    /// Ends the calls whose time is up, and keeps the connection alive. A call that the current connection has
    /// left unanswered ends it, since a gateway that has stalled or lost its half of the link answers nothing
    /// more: the watcher then dials again, as after any loss.
    void UpdateTimeOut(float elapsed);

    void SetTrustMe(const std::string& text);
    void TryCheckConnection() const;
    void ResetForHotUpdate();

    static Bytes Encode(const ProtoRecord& record) { return BytesConverter::ProtoBufToBytes(record); }
    template <class Record>
    static Record Decode(ByteView bytes) {
        return BytesConverter::BytesToProtoBuf<Record>(bytes);
    }

    void OnTcpStatusChange(RpcTcpSocket::Status status) override;
    void PushResponse(std::uint32_t id, RpcRespone outcome) override;
    void PushResponse(std::uint32_t id, ByteView content);
    void PushRequest(std::uint32_t id, const std::string& service, const std::string& method,
                     ByteView content) override;

private:
    template <class Payload>
    void Call(const std::string& service, const std::string& method, Payload payload, RpcCallback cb);
    void LogServiceCall(const std::string& service, const std::string& method, ByteView content);

    RpcTcpSocket socket{*this};
    std::map<std::uint32_t, std::shared_ptr<ClientRpcWrapper>> _request;
    /// The frame of the last disconnect that was carried out.
    int nframe_dis = 0;
    RpcTcpSocket::Status _Status = RpcTcpSocket::Status::Disconnected;
    /// The keep-alive's clock, in seconds.
    float tick = 0;
    /// Connections made so far.
    int links = 0;
    std::map<std::string, std::unique_ptr<RpcService>> services;
    /// The lines that a server's calls make, which it can repeat at will. Each kind has its own.
    LogThrottle unknownServiceLog;
    LogThrottle serviceLog;
    LogThrottle matchLog;
    LogThrottle linkLog;
};

}  // namespace anvil
