#include "net/room/battle_sockets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <system_error>

#include "engine/platform/log.h"
#include "foundation/memory_pool.h"
#include "net/room/battle_server.h"
#include "net/room/link.h"
#include "net/room/xor_encrypt.h"

namespace anvil {
namespace {

constexpr auto SEND_POLL_PERIOD = std::chrono::milliseconds(1);
constexpr std::size_t MAX_DATAGRAM_BYTES = 65536;
/// A queued message's heap block and its share of the queue's own blocks.
constexpr std::size_t QUEUE_SLOT_BYTES = 64;

/// A server that sends garbage ends its link with it, but a client may dial many.
LogThrottle unexpectedBytesLog;

/// An echo answers one ping that is awaited. One that answers none counts for nothing, or a room could bank echoes
/// against a silence to come.
void CountEcho() {
    std::atomic<int>& awaited = BattleServer::pingMsgNum;
    int count = awaited.load();
    while (count > 0 && !awaited.compare_exchange_weak(count, count - 1)) {
    }
}

const char* ErrorName(int code) {
    const char* name = strerrorname_np(code);
    return name ? name : "unknown";
}

}  // namespace

ThreadedSocket::ThreadedSocket(const Kind& kind)
    : _recvQueue(MAX_RECEIVE_QUEUE_BYTES, QueuedBytes),
      kind(kind),
      _sendQueue(MAX_SEND_QUEUE_BYTES, QueuedBytes),
      _buffer_send(static_cast<std::size_t>(LENGTH_BYTES + kind.maxLength)) {}

ThreadedSocket::~ThreadedSocket() = default;

bool ThreadedSocket::Startup(const std::string& ip, int port) {
    if (port == 0 || ip.empty() || _inner_socket || !_thread_running) return false;

    // The address is the gateway's, out of a match answer, and the error for one that does not parse repeats it.
    Log::Info("connect battle {} {}:{}", kind.serverName, LogExcerpt(ip), port);
    try {
        _inner_socket = MakeLink(ip, port);
    } catch (const std::exception& error) {
        Log::Info(LogExcerpt(error.what()));
        return false;
    }
    // The dial waits for a server that may never answer, and the game thread must not wait with it.
    dialling = true;
    t_send = std::thread(&ThreadedSocket::ThreadFunction_Send, this);
    return true;
}

bool ThreadedSocket::Dial() {
    try {
        _inner_socket->Dial(CONNECT_TIME_LIMIT);
    } catch (const std::exception& error) {
        if (_thread_running) Log::Info(LogExcerpt(error.what()));
        dialling = false;
        return false;
    }
    // Connected first, so that whoever sees the dial over sees the connection; a Terminal meanwhile undoes it.
    isConnected = true;
    if (!_thread_running) isConnected = false;
    dialling = false;
    if (!isConnected) return false;
    // Started here, and joined after the send thread, whose end orders it before the join.
    t_recv = std::thread(&ThreadedSocket::ThreadFunction_Recv, this);
    Log::Info("[NetWork]:{} Thread Open", kind.threadName);
    return true;
}

void ThreadedSocket::Terminal() {
    if (!_thread_running.exchange(false)) return;
    if (_inner_socket) {
        Log::Info("[NetWork]:{} Thread Terminal", kind.threadName);
        _inner_socket->Shutdown();
    }
    isConnected = false;
}

void ThreadedSocket::StopThreads() {
    Terminal();
    if (t_send.joinable()) t_send.join();
    if (t_recv.joinable()) t_recv.join();
}

void ThreadedSocket::AddSendMsg(MsgStream msg) {
    // While it dials the queue holds what is sent, within its bound: the join above all.
    if (_thread_running && (isConnected || dialling) &&
        !_sendQueue.Enqueue(std::make_unique<MsgStream>(std::move(msg))))
        Overflow("send");
}

std::size_t ThreadedSocket::QueuedBytes(const MsgStream& msg) {
    return msg.stream.buffer.capacity() + sizeof(MsgStream) + QUEUE_SLOT_BYTES;
}

void ThreadedSocket::Overflow(const char* queue) {
    if (overflowed.exchange(true)) return;
    Disconnected();
    Log::Warning("{}: the {} queue is full, so the link is dropped", kind.errorName, queue);
    _inner_socket->Shutdown();
}

std::optional<MsgStream> ThreadedSocket::PickOneMsg() {
    if (const auto msg = _recvQueue.Dequeue()) return std::move(*msg);
    return std::nullopt;
}

void ThreadedSocket::ThreadFunction_Send() {
    if (!Dial()) {
        _sendQueue.Clear();
        return;
    }
    try {
        while (IsRunning()) {
            const auto msg = _sendQueue.Dequeue();
            if (!msg || kind.pausesBeforeEachFrame) std::this_thread::sleep_for(SEND_POLL_PERIOD);
            if (!msg || SendFrame(*msg)) continue;
            // A frame that was cut off by our own Terminal, or by a full queue, is no error.
            if (_thread_running && !overflowed) Log::Error("TcpSocket error send buffer overfollow 0x1  ");
            break;
        }
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
    isConnected = false;
    _sendQueue.Clear();
    Log::Info("[NetWork]:{} Send Thread Close", kind.threadName);
}

bool ThreadedSocket::SendFrame(MsgStream& msg) {
    const std::int32_t length = msg.stream.Length();
    if (length >= kind.maxLength) return false;

    const std::span<std::uint8_t> payload = msg.stream.Payload();
    XOREncrypt::Encrypt(payload, length);
    std::memcpy(_buffer_send.data(), &length, LENGTH_BYTES);
    std::copy(payload.begin(), payload.end(), _buffer_send.begin() + LENGTH_BYTES);
    return _inner_socket->Send(ByteView(_buffer_send).first(LENGTH_BYTES + payload.size()));
}

void ThreadedSocket::ThreadFunction_Recv() {
    try {
        while (IsRunning()) ReceiveFrame();
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        Log::Info("{}:{}   {}  {}  {}", kind.errorName, error.what(), code, code, ErrorName(code));
    } catch (const std::exception& error) {
        Log::Info("{}:{}", kind.errorName, error.what());
    }
    isConnected = false;
    _recvQueue.Clear();
    Log::Info("[NetWork]:{} Recv Thread Close", kind.threadName);
}

bool ThreadedSocket::Accept(MsgStream msg) {
    if (msg.IsCustomCmd() && msg.CustomType() == CustomMsgType::ping) return HandlePing(msg);
    if (!_recvQueue.Enqueue(std::make_unique<MsgStream>(std::move(msg)))) Overflow("receive");
    return false;
}

TcpSocket::TcpSocket() : ThreadedSocket({"Socket", "TcpSocket", "server", MAX_VALID_BUFFER_LEN, false}) {}

std::unique_ptr<Link> TcpSocket::MakeLink(const std::string& ip, int port) {
    return Link::Tcp(ip, port);
}

bool TcpSocket::ReceiveAll(std::span<std::uint8_t> into) {
    while (!into.empty()) {
        const std::size_t count = _inner_socket->Receive(into);
        if (count == 0) return false;
        into = into.subspan(count);
    }
    return true;
}

void TcpSocket::ReceiveFrame() {
    std::array<std::uint8_t, LENGTH_BYTES> head{};
    if (!ReceiveAll(head)) {
        Disconnected();
        Log::Info("socket read faild 4 server disconnected");
        return;
    }

    const auto length = std::bit_cast<std::int32_t>(head);
    if (length >= MAX_VALID_BUFFER_LEN) {
        Disconnected();
        Log::Error("TcpSocket error send buffer overfollow 0x2  ");
    } else if (length != 0 && IsConnected()) {
        ReceivePayload(length);
    }
}

LogThrottle& TcpSocket::UnexpectedBytesLog() {
    return unexpectedBytesLog;
}

void TcpSocket::ResetStatics() {
    unexpectedBytesLog.Reset();
}

void TcpSocket::ReceivePayload(int length) {
    Bytes bytes = MemoryPool::Alloc(length);
    if (length < 0 || !ReceiveAll({bytes.data(), static_cast<std::size_t>(length)})) {
        Disconnected();
        Log::Info("socket read faild 2");
        return;
    }

    XOREncrypt::Decrypt(bytes, length);
    if (bytes[0] != MsgStream::FIRST_BYTE) {
        unexpectedBytesLog.Error("****************** unexp bytes headdrer={} len={} read_len={}", bytes[0], length,
                                 length);
        MemoryPool::Recycle(bytes);
        Disconnected();
        return;
    }
    if (Accept(MsgStream::Create(std::move(bytes), length))) CountEcho();
}

UdpSocket::UdpSocket()
    : ThreadedSocket({"UdpSocket", "UdpSocket", "udp-server", MAX_VALID_BUFFER_LEN, true}),
      datagram(MAX_DATAGRAM_BYTES) {}

std::unique_ptr<Link> UdpSocket::MakeLink(const std::string& ip, int port) {
    return Link::Udp(ip, port);
}

void UdpSocket::ReceiveFrame() {
    // The datagram's size counts, not its length word.
    const int length = static_cast<int>(_inner_socket->Receive(datagram)) - LENGTH_BYTES;
    if (length <= 0) return;

    Bytes bytes = MemoryPool::Alloc(length);
    std::copy_n(datagram.begin() + LENGTH_BYTES, length, bytes.begin());
    XOREncrypt::Decrypt(bytes, length);
    _IsConnected = true;
    Accept(MsgStream::Create(std::move(bytes), length));
}

}  // namespace anvil
