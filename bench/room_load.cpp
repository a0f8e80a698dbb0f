/*
 * Plays the room's side of the protocol to one client from a thread of its own. That thread
 * accepts a connection and then loops: it reads whole frames, queues what the plan calls for, and
 * sends as much as the socket takes. Replies, records and the score share one outgoing buffer, so
 * they leave in the order in which they were queued. The plan's stream starts with the admission,
 * and the score ends it for all but the deaf room.
 */
#include "bench/room_load.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <stdexcept>

#include "engine/platform/operator_settings.h"

namespace anvil {
namespace {

/// The header of a room command: the byte 1, the custom-command type, and the command.
constexpr std::uint8_t FIRST = 0x01;
constexpr std::uint8_t CUSTOM = 0x07;
constexpr std::uint8_t JOIN = 0x05;
constexpr std::uint8_t PING = 0x09;
constexpr std::uint8_t STATUS = 0x1d;
constexpr std::uint8_t RESPAWN = 0x1f;
constexpr std::uint8_t SCORE = 0x20;
constexpr std::uint8_t TAKE_DAMAGE = 0x1e;
constexpr std::uint8_t GRENADE_DEATHS = 0x28;
constexpr std::uint8_t BLAST = 0x2d;
/// The first field of a ping: 0 is the client's own, which the room echoes; anything else asks the client to answer.
constexpr std::uint8_t CLIENTS_PING = 0;
constexpr std::uint8_t ROOMS_PING = 1;

constexpr int HEALTH = 100;
/// Ten times what a soldier holds, which a room's record may claim.
constexpr float CARNAGE_DAMAGE = 1000;
/// The most victims that a blast or grenade record lists.
constexpr int MOST_VICTIMS = 69;
constexpr int CARNAGE_KINDS = 3;
constexpr int FALSE_ECHOES = 40;
constexpr std::size_t MAX_FRAME = 4000;
/// What a flood keeps ready to go.
constexpr std::size_t FLOOD_BYTES = 64 << 10;
constexpr auto IDLE = std::chrono::milliseconds(1);
constexpr int ACCEPT_POLL_MS = 20;

using Bytes = std::vector<std::uint8_t>;

/// Little-endian fields, written byte by byte.
class Writer {
public:
    explicit Writer(std::uint8_t command) : bytes{FIRST, CUSTOM, command} {}

    Writer& U8(int value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    Writer& I16(int value) {
        for (int shift = 0; shift < 16; shift += 8) U8(value >> shift);
        return *this;
    }
    Writer& I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<int>(bits >> shift));
        return *this;
    }
    Writer& F32(float value) { return I32(std::bit_cast<std::int32_t>(value)); }
    /// Hundredths, cut toward zero.
    Writer& Short(float value) { return I16(static_cast<int>(std::trunc(static_cast<double>(value) * 100.0))); }

    Bytes bytes;
};

/// The byte at index k is turned left by (k mod 7) + 1 and then mixed with the key's byte k mod 8.
void Scramble(Bytes& payload, const OperatorSettings::ScrambleKey& key) {
    for (std::size_t k = 0; k < payload.size(); ++k) {
        // The turn runs from 1 to 7, so neither shift is by nothing or by a whole byte. At k = 0
        // the byte 0x81 becomes 0x03, before the key is mixed in.
        const auto turn = static_cast<unsigned>(k % 7 + 1);
        const auto byte = static_cast<unsigned>(payload[k]);
        payload[k] = static_cast<std::uint8_t>(((byte << turn) | (byte >> (8 - turn))) ^ key[k % 8]);
    }
}

// Undoes Scramble in reverse order: the key comes off first, and then the byte turns right by the
// same count, 0x03 back to 0x81 at k = 0.
void Unscramble(Bytes& payload, const OperatorSettings::ScrambleKey& key) {
    for (std::size_t k = 0; k < payload.size(); ++k) {
        const auto turn = static_cast<unsigned>(k % 7 + 1);
        const auto byte = static_cast<unsigned>(payload[k] ^ key[k % 8]);
        payload[k] = static_cast<std::uint8_t>((byte >> turn) | (byte << (8 - turn)));
    }
}

/// Scrambled as the client unscrambles, behind its length.
void AppendFrame(Bytes& out, Writer message) {
    // The message is this function's own, so it is scrambled in place. The length stays plain and
    // counts only the payload: a ping's goes out as 04 00 00 00.
    Scramble(message.bytes, OperatorSettings::Current().roomReceiveKey);
    const auto length = static_cast<std::uint32_t>(message.bytes.size());
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
    out.insert(out.end(), message.bytes.begin(), message.bytes.end());
}

}  // namespace

RoomLoad::RoomLoad(Plan plan) : plan(plan) {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose a free one, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed here.
        if (listener >= 0) close(listener);
        throw std::runtime_error("the loaded room has no port");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(&RoomLoad::Run, this);
}

// The thread polls the listener until it sees `stopping`, so the socket may be closed only after
// the join.
RoomLoad::~RoomLoad() {
    stopping = true;
    thread.join();
    close(listener);
}

// The flag is set last, so that whoever sees it also sees both numbers. Once a score has been
// queued, later calls change nothing.
void RoomLoad::SendScore(int blue, int red) {
    scoreBlue = blue;
    scoreRed = red;
    scoreAsked = true;
}

// Serves one client and returns. The poll times out so that `stopping` is looked at even when
// nobody connects.
void RoomLoad::Run() {
    while (!stopping) {
        pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, ACCEPT_POLL_MS) <= 0) continue;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) continue;
        Serve(connection);
        close(connection);
        clientGone = true;
        return;
    }
}

void RoomLoad::Serve(int connection) {
    Bytes incoming;
    Bytes outgoing;
    bool scoreSent = false;
    while (!stopping) {
        const std::size_t before = outgoing.size();
        const bool reads = plan.behaviour != Behaviour::Deaf || !admitted;
        if (reads && !Read(connection, incoming, outgoing)) return;

        // A score asked for before the admission is held until then. Afterwards `scoreSent` keeps
        // the record branches shut.
        if (admitted && scoreAsked && !scoreSent) {
            AppendFrame(outgoing, std::move(Writer(SCORE).I32(scoreBlue).I32(scoreRed).U8(0)));
            scoreSentAt = Now().time_since_epoch().count();
            scoreSent = true;
        } else if (admitted && !scoreSent && plan.behaviour == Behaviour::Steady) {
            // Counted from the admission, so a late pass catches up. At 200 a second, 12 ms make
            // 2.4 due, and records are added until there are 3.
            const double due = plan.rate * std::chrono::duration<double>(Now() - admittedAt).count();
            while (static_cast<double>(recordCount) < due) AppendStatus(outgoing);
        } else if (admitted && !scoreSent && plan.behaviour == Behaviour::Carnage) {
            const double due = plan.rate * std::chrono::duration<double>(Now() - admittedAt).count();
            while (static_cast<double>(recordCount) < due) AppendCarnage(outgoing);
        } else if (admitted && !scoreSent && plan.behaviour == Behaviour::Flood) {
            while (outgoing.size() < FLOOD_BYTES) AppendStatus(outgoing);
        } else if (admitted && plan.behaviour == Behaviour::Deaf) {
            while (outgoing.size() < FLOOD_BYTES) AppendFrame(outgoing, std::move(Writer(PING).U8(ROOMS_PING)));
        }

        const std::size_t queued = outgoing.size();
        if (!Flush(connection, outgoing)) return;
        // Nothing was queued and nothing sent, because there is no work or the socket is full, so
        // the thread rests rather than spins.
        if (outgoing.size() == queued && queued == before) std::this_thread::sleep_for(IDLE);
    }
}

bool RoomLoad::Read(int connection, Bytes& incoming, Bytes& outgoing) {
    std::uint8_t chunk[16384];
    for (;;) {
        const ssize_t count = recv(connection, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count == 0) return false;
        if (count < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) break;
            return false;
        }
        incoming.insert(incoming.end(), chunk, chunk + count);
    }
    while (incoming.size() >= 4) {
        // Little-endian. A top byte of 0x80 or more makes the int negative and the size_t huge, so
        // the check below refuses it too.
        const std::size_t length = incoming[0] | incoming[1] << 8 | incoming[2] << 16 | incoming[3] << 24;
        if (length >= MAX_FRAME) return false;
        if (incoming.size() < 4 + length) break;
        OnPayload(Bytes(incoming.begin() + 4, incoming.begin() + 4 + static_cast<std::ptrdiff_t>(length)), outgoing);
        incoming.erase(incoming.begin(), incoming.begin() + 4 + static_cast<std::ptrdiff_t>(length));
    }
    return true;
}

// Uses the other key of the pair than AppendFrame does. Payloads too short for a header, empty
// ones included, are dropped. A repeated join request is ignored, and pings are echoed even before
// the admission.
void RoomLoad::OnPayload(Bytes payload, Bytes& outgoing) {
    Unscramble(payload, OperatorSettings::Current().roomSendKey);
    if (payload.size() < 3 || payload[0] != FIRST || payload[1] != CUSTOM) return;
    if (payload[2] == JOIN && !admitted && plan.behaviour != Behaviour::Unjoinable) Admit(outgoing);
    if (payload[2] == PING && payload.size() >= 4 && payload[3] == CLIENTS_PING &&
        plan.behaviour != Behaviour::FalseEchoes) {
        AppendFrame(outgoing, std::move(Writer(PING).U8(CLIENTS_PING)));
    }
}

// The join reply goes ahead of the respawns, whose ids it introduces. Members alternate from red:
// id 10 gets side 1, id 11 side 0. Ids are single bytes, so a plan can hold at most 246 soldiers.
void RoomLoad::Admit(Bytes& outgoing) {
    constexpr int BLUE = 0;
    Writer reply(JOIN);
    reply.U8(LOCAL_ID).U8(BLUE).U8(plan.soldiers);
    for (int i = 0; i < plan.soldiers; ++i) reply.U8(FIRST_SOLDIER + i).U8(1 - i % 2);
    AppendFrame(outgoing, std::move(reply));
    for (int i = 0; i < plan.soldiers; ++i) {
        AppendFrame(outgoing, std::move(Writer(RESPAWN).U8(FIRST_SOLDIER + i).I16(HEALTH).I32(0)));
    }
    if (plan.behaviour != Behaviour::Unrespawning) {
        AppendFrame(outgoing, std::move(Writer(RESPAWN).U8(LOCAL_ID).I16(HEALTH).I32(0)));
    }
    if (plan.behaviour == Behaviour::FalseEchoes) {
        for (int i = 0; i < FALSE_ECHOES; ++i) AppendFrame(outgoing, std::move(Writer(PING).U8(CLIENTS_PING)));
    }
    // Before the admission shows, so that whoever sees it and moves a held clock on has the room count from before.
    admittedAt = Now();
    admitted = true;
}

// One member a record, round after round. With 20 soldiers, record 35 is member 15 in round 1: row
// 1, column 5, placed at 15.01 across and 3 back. The sway climbs to 0.99 and then drops to 0.
// `plan.soldiers` must be above zero, since it divides.
void RoomLoad::AppendStatus(Bytes& outgoing) {
    const int member = static_cast<int>(recordCount % plan.soldiers);
    const int row = member / 10;
    const int column = member % 10;
    // In rows of ten, three metres apart, each stepping slowly to and fro.
    const float sway = 0.01f * static_cast<float>(recordCount / plan.soldiers % 100);
    Writer status(STATUS);
    status.U8(FIRST_SOLDIER + member).F32(3.0f * static_cast<float>(column) + sway).F32(0);
    status.F32(3.0f * static_cast<float>(row));
    status.Short(0).Short(0).Short(1).Short(0).Short(0).I32(0).U8(0).U8(0);
    AppendFrame(outgoing, std::move(status));
    ++recordCount;
    ++sent;
}

// Each call queues one record and three respawns, so `sent` rises by four while the rate counts
// the record alone. Ids 11 and 13 are members only if the plan has four soldiers or more.
void RoomLoad::AppendCarnage(Bytes& outgoing) {
    // The player and the first two blue members, who spawn where he does and so bleed in his sight.
    const int victims[] = {LOCAL_ID, FIRST_SOLDIER + 1, FIRST_SOLDIER + 3};
    const int attacker = FIRST_SOLDIER;
    const long record = recordCount++;
    if (record % CARNAGE_KINDS == 0) {
        Writer blast(BLAST);
        blast.F32(0).F32(0).F32(0).I16(attacker).F32(CARNAGE_DAMAGE);
        for (int i = 0; i < MOST_VICTIMS; ++i) blast.I16(victims[i % std::size(victims)]).I16(0);
        AppendFrame(outgoing, std::move(blast.I16(0)));
    } else if (record % CARNAGE_KINDS == 1) {
        Writer deaths(GRENADE_DEATHS);
        deaths.F32(0).F32(0).F32(0);
        for (int i = 0; i < MOST_VICTIMS; ++i) deaths.I16(victims[i % std::size(victims)]);
        AppendFrame(outgoing, std::move(deaths.I16(0)));
    } else {
        // Wounds fall on records 2, 5, 8 and so on. Their plain remainder by 3 would always pick
        // the same victim; divided first, they give ids 1, 11 and 13.
        const int victim = victims[record / CARNAGE_KINDS % std::ssize(victims)];
        constexpr int SHOT = 1;
        Writer wound(TAKE_DAMAGE);
        wound.U8(SHOT).I16(victim).I16(attacker).F32(CARNAGE_DAMAGE).I16(0).Short(0).Short(0).Short(1);
        AppendFrame(outgoing, std::move(wound));
    }
    for (const int victim : victims) AppendFrame(outgoing, std::move(Writer(RESPAWN).U8(victim).I16(HEALTH).I32(0)));
    sent += 1 + std::ssize(victims);
}

// Sends until the socket is full. What is left, perhaps a frame cut in the middle, stays at the
// front for the next pass.
bool RoomLoad::Flush(int connection, Bytes& outgoing) {
    while (!outgoing.empty()) {
        // Without MSG_NOSIGNAL, writing to a client that has closed could end the process by
        // SIGPIPE.
        const ssize_t count = send(connection, outgoing.data(), outgoing.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        outgoing.erase(outgoing.begin(), outgoing.begin() + count);
    }
    return true;
}

}  // namespace anvil
