#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/bytes.h"

namespace anvil {

/// The loopback address that a server listens on: 127.0.0.1 or ::1.
enum class Loopback { V4, V6 };

/// The sender of a datagram, of either family.
struct Peer {
    sockaddr_storage address{};
    socklen_t size = 0;

    int Port() const;
};

/// A TCP and a UDP port on a loopback address, served by a thread of their own: what the stand-in servers
/// stand on. Without handlers it only records, for tests that play the server byte by byte.
class LoopbackServer {
public:
    /// They run on the server's thread, under `Lock`. Clients are numbered from 0 as they connect.
    struct Handlers {
        std::function<void(int client, ByteView bytes)> onBytes;
        std::function<void(int client)> onClosed;
        std::function<void(const Peer& from, ByteView datagram)> onDatagram;
        /// About every 10 ms.
        std::function<void()> onTick;
    };

    explicit LoopbackServer(Handlers handlers = {}, Loopback on = Loopback::V4);
    ~LoopbackServer();

    /// A port on which nobody listens.
    static int ClosedPort();

    int Port() const { return tcpPort; }
    int UdpPort() const { return udpPort; }
    /// Guards the server, and whatever its handlers touch.
    std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mutex); }

    /// How many have ever connected.
    int Clients() const;
    bool IsOpen(int client) const;
    Bytes Received(int client) const;
    void Send(int client, ByteView bytes);
    void HangUp(int client);
    /// While it refuses, a connect to its port is turned away, as by a machine where nothing listens; the
    /// connections that it has stay open. The port stays its own. Returns once that holds; not for a handler.
    void Refuse(bool refusing = true);

    std::vector<Bytes> Datagrams() const;
    void SendTo(const Peer& peer, ByteView datagram) const;
    /// To the sender of the last datagram.
    void SendDatagram(ByteView datagram) const;

private:
    void Run();
    void Serve(int descriptor);
    /// On the server's thread.
    void FollowRefusal();

    const Handlers handlers;
    int tcpPort = 0;
    int udpPort = 0;
    int listener;
    int udp;

    mutable std::recursive_mutex mutex;
    /// The open connections' descriptors, by client.
    std::map<int, int> connections;
    std::vector<Bytes> received;
    std::vector<Bytes> datagrams;
    Peer lastSender;
    Loopback family;
    /// Whether it is asked to refuse, and whether its listener listens; the two differ until its thread catches up.
    bool refusing = false;
    bool listening = true;
    std::condition_variable_any listenerChanged;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

/// A listener on 127.0.0.1 that never accepts, so nobody reads what its connections send: they take what their
/// small buffers hold, and then nothing. Once it is full, a new connect is left unanswered.
class DeafListener {
public:
    DeafListener();
    ~DeafListener();
    DeafListener(const DeafListener&) = delete;
    DeafListener& operator=(const DeafListener&) = delete;

    int Port() const { return port; }
    /// Takes the last places in its queue of connections.
    void Fill();
    /// Gives up its own places and from then on accepts, so that a connect that waited is answered when the kernel
    /// tries again. Answers the first bytes that one of them sends, or nothing after `timeLimit`.
    Bytes Admit(std::chrono::milliseconds timeLimit);

private:
    int port = 0;
    int listener;
    std::vector<int> fillers;
};

/// "01 07 ff" as bytes, and back.
Bytes FromHex(std::string_view digits);
std::string ToHex(ByteView bytes);

}  // namespace anvil
