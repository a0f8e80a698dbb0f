#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace anvil {

namespace rpc {
class Protocol;
}

/// The outcome of one gateway call.
struct RpcRespone {
    static RpcRespone TimedOut();
    static RpcRespone Answered(rpc::Protocol protocol);

    /// The reply's JSON text; empty without a reply. Saves including the generated records.
    std::string Json() const;

    /// None when the call timed out.
    std::shared_ptr<const rpc::Protocol> protocol;
    bool timeout = false;
    bool ok = false;
    /// When it was made, in Unix milliseconds; in a callback's reply, the round trip.
    std::int64_t timesend = 0;
};

using RpcCallback = std::function<void(const RpcRespone&)>;

/// The values of `rpc::Protocol::type`.
constexpr int PROTOCOL_JSON = 1;
constexpr int PROTOCOL_BYTES = 2;

}  // namespace anvil
