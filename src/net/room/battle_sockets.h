#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/platform/log.h"
#include "foundation/thread_safe_queue.h"
#include "net/room/socket_client.h"

namespace anvil {

class Link;

/// What the TCP and the UDP socket share: a send thread and a receive thread, their queues, and the
/// frame, which is a little-endian int32 length and then the scrambled message.
class ThreadedSocket : public SocketClient {
public:
    ~ThreadedSocket() override;

    void AddSendMsg(MsgStream msg) override;
    /// Wakes the threads, and ends a dial, but does not wait for them; the destructor does.
    void Terminal() override;
    bool Startup(const std::string& ip, int port) override;
    std::optional<MsgStream> PickOneMsg() override;
    int Waiting() const override { return _recvQueue.Count(); }
    bool Overflowed() const override { return overflowed; }

    /// A dial unanswered for this long has failed: the network error follows.
    static constexpr std::chrono::seconds CONNECT_TIME_LIMIT{5};
    /// Each queue holds at most this many bytes of messages; one that would take more drops the link. The receive queue
    /// holds what a room sends while the game runs no frames for 15 s: at 200 messages a second, 3,000 statuses of a
    /// soldier (144 bytes queued each) or of a tank (192) take 432 to 576 KiB.
    static constexpr std::size_t MAX_RECEIVE_QUEUE_BYTES = 1 << 20;
    static constexpr std::size_t MAX_SEND_QUEUE_BYTES = 256 << 10;
    /// What a queued message costs: its array, itself and its place in the queue.
    static std::size_t QueuedBytes(const MsgStream& msg);

    ThreadSafeQueue<MsgStream> _recvQueue;

protected:
    static constexpr int LENGTH_BYTES = 4;

    struct Kind {
        /// For the log.
        const char* threadName;
        const char* errorName;
        const char* serverName;
        /// Payloads must be shorter.
        int maxLength;
        /// Paces the datagrams, so that a burst does not overrun the receiver.
        bool pausesBeforeEachFrame;
    };

    explicit ThreadedSocket(const Kind& kind);

    /// The socket, not yet dialled.
    virtual std::unique_ptr<Link> MakeLink(const std::string& ip, int port) = 0;
    /// On the receive thread: waits for one frame and deals with it.
    virtual void ReceiveFrame() = 0;
    /// Queues a received message, or handles a ping. True for the echo of our own ping.
    bool Accept(MsgStream msg);
    /// The threads call virtual operations, so the most derived destructor ends them.
    void StopThreads();
    /// Ends the link from any thread, and wakes a thread that waits in a send which the peer does not read.
    void Overflow(const char* queue);

    std::unique_ptr<Link> _inner_socket;

private:
    /// On the send thread, before it sends: connects, within the time limit, and starts the receive thread.
    bool Dial();
    void ThreadFunction_Send();
    void ThreadFunction_Recv();
    bool SendFrame(MsgStream& msg);
    bool IsRunning() const { return _thread_running && isConnected; }

    const Kind kind;
    ThreadSafeQueue<MsgStream> _sendQueue;
    std::atomic<bool> _thread_running = true;
    std::atomic<bool> overflowed = false;
    std::thread t_send;
    std::thread t_recv;
    /// The send thread's.
    Bytes _buffer_send;
};

/// The main socket: the join, the pings and every message that must arrive.
class TcpSocket final : public ThreadedSocket {
public:
    static constexpr int MAX_VALID_BUFFER_LEN = 4000;

    TcpSocket();
    ~TcpSocket() override { StopThreads(); }

    /// The complaints about unexpected bytes from any server, which share one bound.
    static LogThrottle& UnexpectedBytesLog();
    /// Forgets the complaints about what servers sent.
    static void ResetStatics();

private:
    std::unique_ptr<Link> MakeLink(const std::string& ip, int port) override;
    void ReceiveFrame() override;
    void ReceivePayload(int length);
    bool ReceiveAll(std::span<std::uint8_t> into);
};

/// The side channel for frequent state, one message a datagram.
class UdpSocket final : public ThreadedSocket {
public:
    static constexpr int MAX_VALID_BUFFER_LEN = 1300;

    UdpSocket();
    ~UdpSocket() override { StopThreads(); }

    void Tick(float /*deltaTime*/) {}

    /// A datagram has come from the server, so the path works both ways.
    std::atomic<bool> _IsConnected = false;

private:
    std::unique_ptr<Link> MakeLink(const std::string& ip, int port) override;
    void ReceiveFrame() override;

    /// The receive thread's.
    Bytes datagram;
};

}  // namespace anvil
