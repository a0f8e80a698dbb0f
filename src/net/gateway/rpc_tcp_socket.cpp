#include "net/gateway/rpc_tcp_socket.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/log.h"
#include "engine/platform/operator_settings.h"
#include "foundation/main_thread.h"
#include "net/gateway/client_rpc_wrapper.h"
#include "net/gateway/envelopes.h"
#include "net/gateway/gateway_frames.h"
#include "net/ios_ipv6.h"

namespace anvil {
namespace {

using asio::ip::tcp;

constexpr int SOCKET_BUFFER_BYTES = 131072;
constexpr std::size_t CIPHER_KEY_BYTES = 16;
/// A gateway that has not answered a connect by then is not there: the connect fails, and the watcher tries again.
constexpr auto CONNECT_TIME_LIMIT = std::chrono::seconds(5);
/// What may wait to be sent. The longest envelope that is sent at all is half a megabyte, and a gateway that takes
/// four of them no faster than the game makes them does not read.
constexpr std::size_t MAX_UNSENT_BYTES = 2 << 20;

/// What a queued item holds.
std::size_t SizeOf(const ClientRpcWrapper& item) {
    return item.service.size() + item.method.size() + (item._json ? item._json->size() : 0) +
           (item._pb ? item._pb->size() : 0);
}

}  // namespace

/// Every public operation and every completion holds the one lock; the private steps expect it held.
/// It is taken before the dispatcher's.
class RpcTcpSocket::Transport {
public:
    explicit Transport(Listener& listener) : listener(listener) {}

    ~Transport() {
        context.stop();
        if (thread.joinable()) thread.join();
    }

    void Connect(const std::string& ip, int port) {
        const std::lock_guard lock(_locker);
        if (connection && (connection->isConnected || s == Status::Connecting)) return;

        if (!thread.joinable()) thread = std::thread([this] { context.run(); });
        CloseSocket();
        try {
            const tcp::endpoint server = IOSIPv6::EndpointOf<tcp>(ip, port);
            connection = std::make_shared<Connection>(tcp::socket(context, server.protocol()));
            connection->socket.set_option(tcp::no_delay(true));
            connection->socket.set_option(tcp::socket::send_buffer_size(SOCKET_BUFFER_BYTES));
            connection->socket.set_option(tcp::socket::receive_buffer_size(SOCKET_BUFFER_BYTES));
            OnStatusChange(Status::Connecting);
            connection->socket.async_connect(server, Completion{this, connection, &Transport::_AsyncConnect});
            connection->connectTimer.expires_after(CONNECT_TIME_LIMIT);
            connection->connectTimer.async_wait(Completion{this, connection, &Transport::_ConnectTimedOut});
        } catch (const std::exception&) {
            OnStatusChange(Status::Disconnected);
        }
    }

    bool IsConnected() const {
        const std::lock_guard lock(_locker);
        return connection && connection->isConnected;
    }

    void Send(std::shared_ptr<ClientRpcWrapper> item) {
        const std::lock_guard lock(_locker);
        if (!connection || !connection->isConnected) return _Disconnect();
        connection->unsentBytes += SizeOf(*item);
        if (connection->unsentBytes > MAX_UNSENT_BYTES) return Broken("the gateway does not read what is sent");
        connection->sendQueue.push_back(std::move(item));
        _CheckSend();
    }

    void Terminal() {
        const std::lock_guard lock(_locker);
        _Disconnect();
    }

    void SetEncryptionKey(std::string key) {
        const std::lock_guard lock(_locker);
        EN_ABCC = std::move(key);
    }

private:
    /// Kept alive by its pending completions, so that a closed socket's buffers outlive its operations.
    struct Connection {
        explicit Connection(tcp::socket socket)
            : socket(std::move(socket)), connectTimer(this->socket.get_executor()) {}

        tcp::socket socket;
        asio::steady_timer connectTimer;
        bool isConnected = false;
        std::deque<std::shared_ptr<ClientRpcWrapper>> sendQueue;
        /// What the queued items hold.
        std::size_t unsentBytes = 0;
        /// The frame on its way out, and the end of it that has not gone yet.
        Bytes frame;
        ByteView unsent;
    };

    /// Runs a step on the I/O thread, unless its socket has been closed or replaced meanwhile.
    struct Completion {
        void operator()(std::error_code error, std::size_t count = 0) const {
            const std::lock_guard lock(transport->_locker);
            if (connection != transport->connection) return;
            try {
                (transport->*step)(error, count);
            } catch (const std::exception&) {
                transport->_Disconnect();
            }
        }

        Transport* transport;
        std::shared_ptr<Connection> connection;
        void (Transport::*step)(std::error_code, std::size_t);
    };

    /// False when the game is so far behind that it refuses more.
    bool Post(EnvelopeDelivery delivery, std::size_t bytes) const {
        const auto posted =
            MainThread::PostToInstance([&to = listener, delivery = std::move(delivery)] { delivery(to); }, bytes);
        return posted != MainThread::Posted::Refused;
    }

    /// A notice, which the game never refuses: there is at most one for each connect and close.
    void Report(Status status) const {
        Post([status](Listener& to) { to.OnTcpStatusChange(status); }, 0);
    }

    void OnStatusChange(Status status) {
        s = status;
        Report(status);
    }

    void _AsyncConnect(std::error_code error, std::size_t /*count*/) {
        connection->connectTimer.cancel();
        if (error) return OnStatusChange(Status::ConnectFaild);
        connection->isConnected = true;
        EN_ABCC = DEFAULT_ABCC;
        reader.Reset();
        OnStatusChange(Status::Connected);
        _CheckReceive();
    }

    /// Ends a connect that the peer leaves unanswered, which fails it.
    void _ConnectTimedOut(std::error_code error, std::size_t /*count*/) {
        std::error_code ignored;
        if (!error && !connection->isConnected) connection->socket.cancel(ignored);
    }

    /// One frame at a time: a socket may take part of a frame, and two must not interleave.
    void _CheckSend() {
        while (connection->unsent.empty() && !connection->sendQueue.empty()) {
            const auto envelope = EncodeEnvelope(*connection->sendQueue.front());
            connection->unsentBytes -= SizeOf(*connection->sendQueue.front());
            connection->sendQueue.pop_front();
            if (auto frame = envelope ? MakeGatewayFrame(*envelope, BytesOf(EN_ABCC)) : std::nullopt) {
                connection->frame = std::move(*frame);
                connection->unsent = connection->frame;
                _Send();
            }
        }
    }

    void _Send() {
        connection->socket.async_write_some(asio::buffer(connection->unsent.data(), connection->unsent.size()),
                                            Completion{this, connection, &Transport::_AsyncSend});
    }

    void _AsyncSend(std::error_code error, std::size_t count) {
        if (error) {
            linkLog.Warning(error.message());
            return _Disconnect();
        }
        connection->unsent = connection->unsent.subspan(count);
        if (!connection->unsent.empty()) return _Send();
        _CheckSend();
    }

    void _CheckReceive() {
        const std::span<std::uint8_t> space = reader.Space();
        connection->socket.async_read_some(asio::buffer(space.data(), space.size()),
                                           Completion{this, connection, &Transport::_AsyncReceive});
    }

    void _AsyncReceive(std::error_code error, std::size_t count) {
        if (error) return _Disconnect();
        reader.Received(count);
        while (const auto envelope = reader.Next()) {
            if (!Post(DecodeEnvelope(*envelope), MainThread::TASK_BYTES + envelope->size())) {
                return Broken("the gateway sends faster than the game takes it");
            }
        }
        _CheckReceive();
    }

    /// The link is treated as lost.
    void Broken(const char* why) {
        linkLog.Warning("The gateway link is dropped: {}", why);
        _Disconnect();
    }

    void _Disconnect() {
        if (s == Status::Connecting || !connection) return;
        CloseSocket();
        Report(Status::Disconnected);
    }

    void CloseSocket() {
        std::error_code ignored;
        if (connection) connection->socket.close(ignored);
        connection.reset();
        EN_ABCC = DEFAULT_ABCC;
    }

    Listener& listener;
    LogThrottle linkLog;
    const std::string DEFAULT_ABCC = OperatorSettings::Current().gatewayKey;
    /// The key of outgoing frames. Incoming ones always use the default key.
    std::string EN_ABCC = DEFAULT_ABCC;
    GatewayFrameReader reader{BytesOf(DEFAULT_ABCC)};

    mutable std::mutex _locker;
    /// A close leaves it as it is.
    Status s = Status::Disconnected;
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::shared_ptr<Connection> connection;
    std::thread thread;
};

RpcTcpSocket::RpcTcpSocket(Listener& listener) : transport(std::make_unique<Transport>(listener)) {}

RpcTcpSocket::~RpcTcpSocket() = default;

void RpcTcpSocket::Connect(const std::string& ip, int port) {
    transport->Connect(ip, port);
}

bool RpcTcpSocket::IsConnected() const {
    return transport->IsConnected();
}

void RpcTcpSocket::SendRequest(std::shared_ptr<ClientRpcWrapper> item) {
    if (fatal_error) return item->InVoke(RpcRespone::TimedOut());
    transport->Send(std::move(item));
}

void RpcTcpSocket::SendResponse(std::shared_ptr<ClientRpcWrapper> item) {
    transport->Send(std::move(item));
}

void RpcTcpSocket::Terminal() {
    transport->Terminal();
}

void RpcTcpSocket::SetTruseMeString(const std::string& text) {
    if (text.size() < CIPHER_KEY_BYTES) {
        fatal_error = true;
        return;
    }
    std::string key = text;
    for (std::size_t i = 0; i + 1 < CIPHER_KEY_BYTES; ++i) key[i] = static_cast<char>(key[i] + key[i + 1]);
    transport->SetEncryptionKey(std::move(key));
}

}  // namespace anvil
