/*
 * Gives tests real TCP and UDP sockets on a loopback address. One thread polls the listener, the
 * datagram socket and the open connections, records what arrives and then hands it to the
 * handlers. Tests call in from their own threads, and a recursive mutex guards the state that they
 * share with that thread and lets handlers call back in. While the thread runs, it alone closes
 * connections and replaces the listener; other threads shut a connection down or set a flag, and
 * it does the rest. A separate listener leaves connections unaccepted until a test admits them.
 */
#include "support/net/loopback_server.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/platform/log.h"
#include "support/engine/fresh_process.h"

namespace anvil {
namespace {

constexpr int TICK_MILLISECONDS = 10;
/// What a test looks at of the first bytes that an admitted connection sends.
constexpr std::size_t ADMITTED_BYTES = 4096;

/// At `port`, or at a free one when it is 0.
int BindLoopback(int type, int& port, Loopback on = Loopback::V4) {
    Peer bound;
    if (on == Loopback::V4) {
        auto& address = reinterpret_cast<sockaddr_in&>(bound.address);
        address = {.sin_family = AF_INET,
                   .sin_port = htons(static_cast<std::uint16_t>(port)),
                   .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bound.size = sizeof address;
    } else {
        auto& address = reinterpret_cast<sockaddr_in6&>(bound.address);
        address = {.sin6_family = AF_INET6,
                   .sin6_port = htons(static_cast<std::uint16_t>(port)),
                   .sin6_addr = in6addr_loopback};
        bound.size = sizeof address;
    }
    const int descriptor = socket(bound.address.ss_family, type | SOCK_CLOEXEC, 0);
    // So that a listener's port can be taken again while connections made to it are open.
    const int reuse = 1;
    if (type == SOCK_STREAM) setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    auto* generic = reinterpret_cast<sockaddr*>(&bound.address);
    // Port 0 lets the kernel choose, and getsockname reads its choice back into `bound`, so `port`
    // ends up as the real number. A later call with that number asks for the same port again.
    if (bind(descriptor, generic, bound.size) != 0 || getsockname(descriptor, generic, &bound.size) != 0) {
        throw std::runtime_error("no loopback port");
    }
    port = bound.Port();
    return descriptor;
}

}  // namespace

int Peer::Port() const {
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// The ports are declared before the descriptors, so they are already 0 when BindLoopback takes
// them by reference and writes the chosen ones. The thread starts in the body, once the members
// that it uses are ready.
LoopbackServer::LoopbackServer(Handlers handlers, Loopback on)
    : handlers(std::move(handlers)),
      listener(BindLoopback(SOCK_STREAM, tcpPort, on)),
      udp(BindLoopback(SOCK_DGRAM, udpPort, on)),
      family(on) {
    listen(listener, SOMAXCONN);
    ExpectThreadsLabel();
    thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // The thread sees the flag after its current poll, which lasts a tick at most, and is joined
    // before any descriptor is closed, so it cannot poll or read a closed one.
    stopping = true;
    thread.join();
    for (const auto& [client, descriptor] : connections) close(descriptor);
    close(listener);
    close(udp);
}

int LoopbackServer::ClosedPort() {
    // Bound for the rest of the process, so that no other test can come to listen on it.
    static int port = 0;
    if (port == 0) BindLoopback(SOCK_STREAM, port);
    return port;
}

void LoopbackServer::Run() {
    while (!stopping) {
        std::vector<pollfd> watched;
        {
            const auto lock = Lock();
            FollowRefusal();
            // A socket that does not listen would be reported ready at once, and for ever.
            watched = {{listening ? listener : -1, POLLIN}, {udp, POLLIN}};
            for (const auto& [client, descriptor] : connections) watched.push_back({descriptor, POLLIN});
        }
        // Waits without the lock, so that tests can call in meanwhile. The time limit lets a quiet
        // server still tick, follow a refusal and notice `stopping`.
        poll(watched.data(), watched.size(), TICK_MILLISECONDS);

        const auto lock = Lock();
        for (const pollfd& entry : watched) {
            if (entry.revents != 0) Serve(entry.fd);
        }
        if (handlers.onTick) handlers.onTick();
    }
}

void LoopbackServer::Serve(int descriptor) {
    if (descriptor == listener) {
        const int accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0) return;
        const int on = 1;
        setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // The count of records so far is the new client's number: 0 for the first, 1 for the
        // second. The record must therefore be added after this line. Records are not removed, so
        // a number is not used twice.
        connections[Clients()] = accepted;
        received.emplace_back();
        return;
    }

    std::uint8_t buffer[16384];
    Peer from;
    from.size = sizeof from.address;
    const ssize_t count =
        recvfrom(descriptor, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from.address), &from.size);
    // A failed read gives -1, which becomes an empty view here; on a connection it is then handled
    // like the client's own close.
    const ByteView bytes(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (descriptor == udp) {
        // Set before the handler runs, so that a SendDatagram from within it answers this very
        // sender.
        lastSender = from;
        datagrams.emplace_back(bytes.begin(), bytes.end());
        if (handlers.onDatagram) handlers.onDatagram(from, bytes);
        return;
    }

    const auto isThis = [descriptor](const auto& connection) { return connection.second == descriptor; };
    const int client = std::find_if(connections.begin(), connections.end(), isThis)->first;
    if (bytes.empty()) {
        close(descriptor);
        // The entry goes before the handler is told, so IsOpen is already false there, while the
        // client's bytes can still be had from Received.
        connections.erase(client);
        if (handlers.onClosed) handlers.onClosed(client);
        return;
    }
    received[client].insert(received[client].end(), bytes.begin(), bytes.end());
    if (handlers.onBytes) handlers.onBytes(client, bytes);
}

int LoopbackServer::Clients() const {
    const auto lock = Lock();
    return static_cast<int>(received.size());
}

bool LoopbackServer::IsOpen(int client) const {
    const auto lock = Lock();
    return connections.contains(client);
}

Bytes LoopbackServer::Received(int client) const {
    const auto lock = Lock();
    return client < Clients() ? received[client] : Bytes();
}

void LoopbackServer::Send(int client, ByteView bytes) {
    const auto lock = Lock();
    if (IsOpen(client)) send(connections.at(client), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void LoopbackServer::HangUp(int client) {
    const auto lock = Lock();
    // The server's thread then reads the end of the stream, closes the descriptor and calls
    // onClosed, just as when the client leaves. Closing it here instead could take it away from
    // under a running poll.
    if (IsOpen(client)) shutdown(connections.at(client), SHUT_RDWR);
}

// The wait gives the mutex up only once, so a caller that already holds it would keep the server's
// thread from ever making the change.
void LoopbackServer::Refuse(bool refuse) {
    auto lock = Lock();
    refusing = refuse;
    // The server's thread makes the change, since it may be waiting on the listener meanwhile.
    listenerChanged.wait(lock, [&] { return listening != refusing; });
}

void LoopbackServer::FollowRefusal() {
    // The two flags are opposites when settled. With both true a refusal has yet to start, with
    // both false it has yet to end.
    if (listening != refusing) return;
    if (refusing) {
        // A socket cannot stop listening, so it is replaced by one that is bound to the same port and does not.
        close(listener);
        listener = BindLoopback(SOCK_STREAM, tcpPort, family);
    } else {
        // This socket was bound when the refusal began, so listening is the only step left.
        listen(listener, SOMAXCONN);
    }
    listening = !refusing;
    listenerChanged.notify_all();
}

std::vector<Bytes> LoopbackServer::Datagrams() const {
    const auto lock = Lock();
    return datagrams;
}

void LoopbackServer::SendTo(const Peer& peer, ByteView datagram) const {
    sendto(udp, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&peer.address), peer.size);
}

void LoopbackServer::SendDatagram(ByteView datagram) const {
    const auto lock = Lock();
    // Needs a datagram to have arrived first. The lock keeps the server's thread from replacing
    // the sender halfway through.
    SendTo(lastSender, datagram);
}

DeafListener::DeafListener() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Inherited by its connections: a few kilobytes fill them.
    const int small = 4096;
    setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || getsockname(listener, generic, &size) != 0 || listen(listener, 1) != 0) {
        throw std::runtime_error("no loopback port");
    }
    port = ntohs(address.sin_port);
}

DeafListener::~DeafListener() {
    for (const int filler : fillers) close(filler);
    close(listener);
}

void DeafListener::Fill() {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int i = 0; i < 3; ++i) {
        // Three connects are more than a backlog of 1 has room for. They do not block, so one that
        // is left unanswered does not hold up the test.
        fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        connect(fillers.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // The handshakes are the kernel's, on loopback: done at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

Bytes DeafListener::Admit(std::chrono::milliseconds timeLimit) {
    // The exchange leaves `fillers` empty, so the destructor does not close the same descriptors
    // again.
    for (const int filler : std::exchange(fillers, {})) close(filler);
    constexpr int POLL_MILLISECONDS = 20;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    std::vector<int> admitted;
    Bytes received(ADMITTED_BYTES);
    ssize_t count = 0;
    while (count <= 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, POLL_MILLISECONDS) > 0)
            admitted.push_back(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
        // The fillers' connections have closed, and give nothing.
        for (const int connection : admitted) {
            // recv gives -1 while nothing has come and 0 from a closed filler; both keep the
            // search going. Admitted connections are tried again each round, since one may be
            // accepted before its bytes arrive.
            if (count <= 0) count = recv(connection, received.data(), received.size(), MSG_DONTWAIT);
        }
    }
    for (const int connection : admitted) close(connection);
    received.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return received;
}

Bytes FromHex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    Bytes bytes;
    // With the spaces gone, "01 07 ff" is "0107ff" and is read in pairs as 1, 7 and 255. A pair
    // that does not begin with a number makes stoi throw.
    for (std::size_t i = 0; i < packed.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(packed.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(ByteView bytes) {
    std::string digits;
    for (const std::uint8_t byte : bytes) digits += Format("{}{:02x}", digits.empty() ? "" : " ", byte);
    return digits;
}

}  // namespace anvil
