/*
 * Builds the two outcomes of a call, a time-out without a payload or an answer that owns one, each
 * stamped with the moment it was made.
 */
#include "net/gateway/rpc_respone.h"

#include "foundation/utils.h"
#include "net/gateway/rpc.pb.h"

namespace anvil {

RpcRespone RpcRespone::TimedOut() {
    return {.timeout = true, .timesend = Utils::GetTimestampMiliseconds()};
}

RpcRespone RpcRespone::Answered(rpc::Protocol protocol) {
    return {.protocol = std::make_shared<rpc::Protocol>(std::move(protocol)),
            .ok = true,
            .timesend = Utils::GetTimestampMiliseconds()};
}

std::string RpcRespone::Json() const {
    return protocol ? protocol->json() : "";
}

}  // namespace anvil
