/*
 * Builds the calls and replies that go to the gateway, hands a call's outcome to its callback, and
 * keeps a running mean of the round trips that InVoke reports.
 */
#include "net/gateway/client_rpc_wrapper.h"

#include <numeric>
#include <utility>

#include "foundation/utils.h"

namespace anvil {

ClientRpcWrapper::ClientRpcWrapper(std::string service, std::string method, RpcCallback cb)
    : service(std::move(service)), method(std::move(method)), cb(std::move(cb)), ts(Utils::GetTimestampMiliseconds()) {
    // Ids run from 1 to MAX_ID and wrap: after 0xFFFFFF the remainder is 0, so the next id is 1,
    // and no call gets 0.
    id = _id_allocator = _id_allocator % MAX_ID + 1;
}

ClientRpcWrapper::ClientRpcWrapper(std::string service, std::string method, std::string json, RpcCallback cb)
    : ClientRpcWrapper(std::move(service), std::move(method), std::move(cb)) {
    _json = std::move(json);
}

ClientRpcWrapper::ClientRpcWrapper(std::string service, std::string method, Bytes pb, RpcCallback cb)
    : ClientRpcWrapper(std::move(service), std::move(method), std::move(cb)) {
    _pb = std::move(pb);
}

ClientRpcWrapper::ClientRpcWrapper(std::uint32_t id, Bytes content)
    : type(Type::Response), id(id), _pb(std::move(content)) {}

void ClientRpcWrapper::InVoke(const RpcRespone& outcome) {
    // Emptied before it runs, so a callback that comes back here cannot run twice.
    const RpcCallback callback = std::exchange(cb, nullptr);
    if (!callback) return;
    try {
        callback(outcome);
    } catch (const std::exception&) {
        // Typically the caller's object has gone, and with it any use for the outcome.
        return;
    }
    // Time-outs and callbacks that threw add no sample.
    if (!outcome.timeout) AverageTimeSpan::Enquene(outcome.timesend);
}

void AverageTimeSpan::Enquene(std::int64_t milliseconds) {
    constexpr std::size_t SAMPLES = 5;
    if (timespansQueue.size() == SAMPLES) timespansQueue.pop_front();
    timespansQueue.push_back(milliseconds);
    const auto sum = std::accumulate(timespansQueue.begin(), timespansQueue.end(), std::int64_t{0});
    // The mean is cut to whole milliseconds: 10, 20 and 25 give 55 / 3 = 18.
    LatencyMS = static_cast<int>(sum / std::ssize(timespansQueue));
}

}  // namespace anvil
