#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace anvil {

/// A room server on 127.0.0.1 that is busy or hostile on purpose, for one client. It frames, scrambles and writes every
/// byte itself, after the wire's definition and apart from the client's own code, so that a fault there shows. It
/// admits the client as room id `LOCAL_ID` on blue, with `soldiers` members who alternate between red and blue and
/// have room ids from `FIRST_SOLDIER`, respawns them all, and then behaves as its plan says. Its thread keeps to
/// loopback and stops on destruction.
class RoomLoad {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int LOCAL_ID = 1;
    static constexpr int FIRST_SOLDIER = 10;

    enum class Behaviour {
        /// The members' status at `rate` messages a second, one member a message; the client's pings are echoed.
        Steady,
        /// Status messages as fast as the client takes them in; pings echoed.
        Flood,
        /// Pings the client as fast as it can, and reads nothing after the join request.
        Deaf,
        /// Echoes the client's pings, and never answers its join request.
        Unjoinable,
        /// Admits the client, sends it echoes of pings that it never sent, and then answers nothing.
        FalseEchoes,
        /// Admits the client and echoes its pings, but never respawns its player.
        Unrespawning,
        /// At `rate` messages a second, wounds of 1000 health, blasts and grenade deaths that name the player and the
        /// first members over and over, in turn, each followed by the respawn of all whom it named; pings echoed.
        Carnage,
    };

    struct Plan {
        Behaviour behaviour = Behaviour::Steady;
        int rate = 200;
        int soldiers = 20;
        /// What it keeps its rate by, read on its own thread: the steady clock unless a test holds one.
        std::function<Clock::time_point()> clock;
    };

    explicit RoomLoad(Plan plan);
    ~RoomLoad();
    RoomLoad(const RoomLoad&) = delete;
    RoomLoad& operator=(const RoomLoad&) = delete;

    int Port() const { return port; }
    /// The client's join request has come, and been answered.
    bool Admitted() const { return admitted; }
    /// The client has closed its end, or broken it.
    bool ClientGone() const { return clientGone; }
    /// Messages sent since the admission, pings and their echoes left out.
    long Sent() const { return sent; }

    /// Ends the stream with the score blue:red, undecided, behind what has been sent so far. Any thread.
    void SendScore(int blue, int red);
    /// When the score went out; the epoch before.
    Clock::time_point ScoreSentAt() const { return Clock::time_point(Clock::duration(scoreSentAt.load())); }

private:
    using Bytes = std::vector<std::uint8_t>;

    void Run();
    void Serve(int connection);
    /// Takes whole frames from `incoming`; false once the client is gone.
    bool Read(int connection, Bytes& incoming, Bytes& outgoing);
    void OnPayload(Bytes payload, Bytes& outgoing);
    void Admit(Bytes& outgoing);
    /// Writes what it can without waiting; false once the client is gone.
    bool Flush(int connection, Bytes& outgoing);
    void AppendStatus(Bytes& outgoing);
    void AppendCarnage(Bytes& outgoing);
    Clock::time_point Now() const { return plan.clock ? plan.clock() : Clock::now(); }

    const Plan plan;
    int listener = -1;
    int port = 0;
    std::atomic<bool> admitted = false;
    std::atomic<bool> clientGone = false;
    std::atomic<long> sent = 0;
    std::atomic<bool> scoreAsked = false;
    std::atomic<int> scoreBlue = 0;
    std::atomic<int> scoreRed = 0;
    std::atomic<Clock::rep> scoreSentAt = 0;
    long recordCount = 0;
    /// The room's thread's, once `admitted` is set.
    Clock::time_point admittedAt;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace anvil
