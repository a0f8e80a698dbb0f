#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "net/room/msg_stream.h"

namespace anvil {

/// One channel to the room server. A failure shows only in `IsConnected` and `IsDown`, and nothing reconnects:
/// each connection takes a new object. This base has no transport: it never starts.
class SocketClient {
public:
    virtual ~SocketClient() = default;

    /// Queues the message, or drops it while there is no connection. The base throws.
    virtual void AddSendMsg(MsgStream msg);
    virtual void Terminal() {}
    /// Begins to dial, on a thread of the socket's own, and never waits. False when it cannot begin: an
    /// address that is no number. What is queued meanwhile goes out once the connection is made.
    virtual bool Startup(const std::string& /*ip*/, int /*port*/) { return false; }
    /// The oldest received message. Pings never get this far.
    virtual std::optional<MsgStream> PickOneMsg() { return std::nullopt; }
    /// How many received messages wait for `PickOneMsg`.
    virtual int Waiting() const { return 0; }
    /// One of the queues could take no more, so the link was dropped: the peer sends faster than this end can
    /// apply, or it has stopped reading what this end sends.
    virtual bool Overflowed() const { return false; }

    bool IsConnected() const { return isConnected; }
    /// Started, and neither connected nor failed yet.
    bool IsDialling() const { return dialling; }
    /// Neither connected nor dialling: the link has failed, or never began. (Read in this order, since the dial
    /// marks itself connected before it stops dialling.)
    bool IsDown() const { return !dialling && !isConnected; }
    void Disconnected() { isConnected = false; }
    /// Milliseconds from the last answered ping to its answer; 0 before the first.
    int Ping() const { return mPing; }
    /// The ping carries the last measured time.
    void SendPingMsg();
    void SendServerPingResponseMsg();

protected:
    /// Answers the server's ping, or measures the echo of our own. True for an echo.
    bool HandlePing(MsgStream& ping);

    std::atomic<bool> isConnected = false;
    std::atomic<bool> dialling = false;

private:
    using Clock = std::chrono::steady_clock;

    std::atomic<int> mPing = 0;
    std::atomic<Clock::time_point> mLastPingTime = Clock::now();
};

/// The kinds of socket for which no transport has been written.
class UdtSocket : public SocketClient {};
class kcpSocket : public SocketClient {};
class UdtImpl {};

}  // namespace anvil
