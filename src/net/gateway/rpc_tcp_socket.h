#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/bytes.h"
#include "net/gateway/rpc_respone.h"

namespace anvil {

class ClientRpcWrapper;

/// The gateway's transport: one TCP connection that carries encrypted envelopes in frames. Its
/// operations are the game thread's and never block; the work is done on an I/O thread, which
/// starts with the first connect. Results come back through MainThread, and are lost without one.
/// A connect fails after five seconds unanswered. A gateway that sends faster than the game takes
/// it, or reads slower than the game sends, overflows a bounded queue and loses the link.
class RpcTcpSocket {
public:
    enum class Status { Connecting = 1, Connected = 2, ConnectFaild = 3, Disconnected = 4 };

    /// Is called on the game thread, in the order in which things happened.
    class Listener {
    public:
        virtual void OnTcpStatusChange(Status status) = 0;
        virtual void PushResponse(std::uint32_t id, RpcRespone outcome) = 0;
        virtual void PushRequest(std::uint32_t id, const std::string& service, const std::string& method,
                                 ByteView content) = 0;

    protected:
        ~Listener() = default;
    };

    /// The listener must outlive the tasks that are posted for it.
    explicit RpcTcpSocket(Listener& listener);
    ~RpcTcpSocket();

    /// `ip` is a numeric address. Does nothing while connected or connecting.
    void Connect(const std::string& ip, int port);
    bool IsConnected() const;
    void SendRequest(std::shared_ptr<ClientRpcWrapper> item);
    void SendResponse(std::shared_ptr<ClientRpcWrapper> item);
    /// Closes the connection and drops what is queued. A connect that is under way goes on.
    void Terminal();
    /// Derives the key of outgoing frames from `text`, until the next connect or close. A text of
    /// under 16 characters makes every later request fail.
    void SetTruseMeString(const std::string& text);

private:
    class Transport;

    std::unique_ptr<Transport> transport;
    bool fatal_error = false;
};

}  // namespace anvil
