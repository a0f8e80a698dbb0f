#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "net/bytes.h"
#include "net/gateway/rpc_respone.h"

namespace anvil {

/// One call to the gateway, or one reply to a call of its own. The transport's thread reads its
/// names and payload; the callback and the budget are the game thread's.
class ClientRpcWrapper {
public:
    enum class Type { Request = 0, Response = 1 };

    static constexpr std::uint32_t MAX_ID = 0xFFFFFF;
    /// The id last given to a call.
    static inline std::uint32_t _id_allocator = 1;

    /// The next call gets the first id again.
    static void ResetStatics() { _id_allocator = 1; }

    ClientRpcWrapper(std::string service, std::string method, std::string json, RpcCallback cb);
    ClientRpcWrapper(std::string service, std::string method, Bytes pb, RpcCallback cb);
    /// The reply to the server's call `id`.
    ClientRpcWrapper(std::uint32_t id, Bytes content);

    /// Runs the callback, unless it has run before. What it throws is dropped.
    void InVoke(const RpcRespone& outcome);

    Type type = Type::Request;
    std::string service;
    std::string method;
    std::uint32_t id = 0;
    RpcCallback cb;
    /// Seconds left for the answer.
    float time = 10;
    std::optional<std::string> _json;
    std::optional<Bytes> _pb;
    /// When the call was made, in Unix milliseconds.
    std::int64_t ts = 0;
    /// The connection that it went out on, as the client counts them.
    int link = 0;

private:
    ClientRpcWrapper(std::string service, std::string method, RpcCallback cb);
};

/// The mean round trip of the last few answered calls.
class AverageTimeSpan {
public:
    static void Enquene(std::int64_t milliseconds);
    static int GetRecentAverageTimeSpan() { return LatencyMS; }
    /// Forgets every round trip.
    static void ResetStatics() {
        timespansQueue.clear();
        LatencyMS = 0;
    }

private:
    static inline std::deque<std::int64_t> timespansQueue;
    static inline int LatencyMS = 0;
};

}  // namespace anvil
