/*
 * Finds services and their methods by name and runs them. Create maps a class name to a new
 * service, whose constructor fills its methods table. _Inner_Invoke__ then looks up the entry and
 * hands it a reply function, which wraps each answer as a Protocol for onAnswer.
 */
#include "net/gateway/rpc_service.h"

#include "engine/platform/log.h"
#include "net/gateway/rpc.pb.h"
#include "net/gateway/rpc_respone.h"

namespace anvil {
namespace {

// Two sample services, for trying a gateway's calls.
namespace Services {

void AnswerSample(const VoidFuncObject& reply) {
    rpc::Json answer;
    answer.set_json("22323");
    reply(RpcService::Encode(answer));
}

void LogRecordAndAnswer(const VoidFuncObject& reply, const RpcRequest& request) {
    Log::Error(LogExcerpt(BytesConverter::BytesToProtoBuf<rpc::Json>(BytesOf(request.protocol.pb())).json()));
    AnswerSample(reply);
}

struct Room : RpcService {
    static constexpr const char* NAME = "Services.Room";

    Room() : RpcService(NAME) { methods["Test1"] = LogRecordAndAnswer; }
};

struct rpctest213132132142414124 : RpcService {
    static constexpr const char* NAME = "Services.rpctest213132132142414124";

    rpctest213132132142414124() : RpcService(NAME) { methods["Test1"] = Test1; }

    // Replies twice, the second time through LogRecordAndAnswer, so onAnswer runs two times with
    // the same id.
    static void Test1(const VoidFuncObject& reply, const RpcRequest& request) {
        Log::Error(LogExcerpt(request.protocol.json()));
        AnswerSample(reply);
        LogRecordAndAnswer(reply, request);
    }
};

}  // namespace Services

// An empty answer goes out as PROTOCOL_BYTES with pb left unset, since only a text counts as JSON.
rpc::Protocol ProtocolOf(const RpcAnswer& answer) {
    rpc::Protocol protocol;
    const auto* text = std::get_if<std::string>(&answer);
    protocol.set_type(text ? PROTOCOL_JSON : PROTOCOL_BYTES);
    if (text) protocol.set_json(*text);
    if (const auto* bytes = std::get_if<Bytes>(&answer)) protocol.set_pb(std::string(TextOf(*bytes)));
    return protocol;
}

}  // namespace

std::unique_ptr<RpcService> RpcService::Create(const std::string& className) {
    using namespace Services;
    if (className == Room::NAME) return std::make_unique<Room>();
    if (className == rpctest213132132142414124::NAME) return std::make_unique<rpctest213132132142414124>();
    return nullptr;
}

void RpcService::_Inner_Invoke__(std::uint32_t id, const std::string& method, const rpc::Protocol& protocol,
                                 const std::function<void(std::uint32_t, const rpc::Protocol&)>& onAnswer) const {
    // These names end quietly, without a log line or an answer.
    if (method == "_Inner_Invoke__" || method == "GetServiceName" || method == "Encode") return;

    const auto found = methods.find(method);
    if (found == methods.end()) return Log::Error("Unknown method {}", LogExcerpt(method));
    // Holds copies of id and onAnswer, so a method may keep it after this call; the request only
    // refers to protocol and must not outlive it.
    const VoidFuncObject reply = [id, onAnswer](const RpcAnswer& answer) {
        if (onAnswer) onAnswer(id, ProtocolOf(answer));
    };
    found->second(reply, RpcRequest{protocol});
}

}  // namespace anvil
