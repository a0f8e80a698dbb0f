#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/gateway/gateway_frames.h"
#include "support/net/loopback_server.h"

namespace anvil {

class WebStandIn;

/// A server's call as a frame under the current operator's key: compressed when its envelope is over a kilobyte, up to
/// the megabyte that a client unpacks, which is beyond what the game itself would send.
Bytes GatewayPushFrame(const std::string& service, const std::string& method, const std::string& json);

/// A gateway on a loopback port, with the key of the current operator's settings. It gives a new
/// account to a login that has none, queues players, and answers every other call with an empty text.
class GatewayStandIn {
public:
    struct Call {
        int client = 0;
        std::uint32_t id = 0;
        /// "service.method".
        std::string name;
        std::string json;
    };

    static constexpr int ROOM_ID = 77;
    static constexpr int ROOM_TOKEN = 424242;

    GatewayStandIn();

    int Port() const { return server.Port(); }
    /// Makes `web` serve a server list that names this gateway.
    void ListOn(WebStandIn& web) const;
    /// The account that the n-th newcomer gets, counted from 1.
    static std::string AccountId(int n);
    static std::string Password(int n);

    /// Answers the calls of that name with this text from now on; with nothing, never.
    void Answer(const std::string& name, std::optional<std::string> json);
    /// Answers no call at all while it is silent, though it keeps its connections open and reads them, as a
    /// gateway that has stalled, or whose half of a link is gone, would.
    void FallSilent(bool silent = true);
    /// Sends the queued players to the room whenever there are that many.
    void MatchInto(int roomPort, int players);
    /// Calls every client, with a JSON payload.
    void Push(const std::string& service, const std::string& method, const std::string& json);
    void PushMatch(int roomPort);
    /// Sends every client these frames every 10 ms, as fast as it reads them, until it is given none.
    void Flood(std::vector<Bytes> frames);

    /// The calls of that name so far, oldest first.
    std::vector<Call> Calls(const std::string& name) const;
    LoopbackServer& Server() { return server; }

private:
    void OnBytes(int client, ByteView bytes);
    void OnTick();
    void OnCall(const Call& call);
    void PushTo(int client, const std::string& service, const std::string& method, const std::string& json);
    void PushMatchTo(int client, int roomPort);

    const std::string key;
    std::map<int, GatewayFrameReader> readers;
    std::map<std::string, std::optional<std::string>> answers = {{"match.parkour_enqueue", "0"}};
    std::vector<Call> calls;
    std::vector<int> queue;
    int accounts = 0;
    int matchRoomPort = 0;
    int matchSize = 0;
    std::vector<Bytes> flood;
    bool silent = false;
    /// Last, so that its thread ends before the rest goes.
    LoopbackServer server;
};

}  // namespace anvil
