/*
 * Turns calls and replies into encoded packages, and received packages into functions that tell a
 * listener what came. A call's payload is wrapped twice, first in a Protocol and then as the
 * request's content, while a reply's bytes become its content unchanged. DecodeEnvelope parses a
 * reply's content before it returns, so bad bytes throw there and not when the listener is told.
 */
#include "net/gateway/envelopes.h"

#include <stdexcept>

#include "engine/platform/log.h"
#include "net/gateway/bytes_converter.h"
#include "net/gateway/client_rpc_wrapper.h"
#include "net/gateway/rpc.pb.h"

namespace anvil {
namespace {

void FillRequest(const ClientRpcWrapper& item, rpc::RpcRequest& request) {
    request.set_id(item.id);
    request.set_service(item.service);
    request.set_method(item.method);
    // A call without a payload leaves the content unset.
    if (!item._pb && !item._json) return;

    rpc::Protocol protocol;
    // If both payloads are there, the bytes win.
    protocol.set_type(item._pb ? PROTOCOL_BYTES : PROTOCOL_JSON);
    if (item._pb) {
        protocol.set_pb(std::string(TextOf(*item._pb)));
    } else {
        protocol.set_json(*item._json);
    }
    // Encoded on its own, because normalizing the package does not look inside the content.
    request.set_content(std::string(TextOf(BytesConverter::ProtoBufToBytes(protocol))));
}

}  // namespace

std::optional<Bytes> EncodeEnvelope(const ClientRpcWrapper& item) {
    rpc::RpcPackage package;
    if (item.type == ClientRpcWrapper::Type::Request) {
        FillRequest(item, *package.mutable_request());
    } else if (item.type == ClientRpcWrapper::Type::Response) {
        package.mutable_response()->set_id(item.id);
        if (item._pb) package.mutable_response()->set_content(std::string(TextOf(*item._pb)));
    } else {
        Log::Error("unsuport type {}", static_cast<int>(item.type));
        return std::nullopt;
    }
    return BytesConverter::ProtoBufToBytes(package);
}

EnvelopeDelivery DecodeEnvelope(ByteView envelope) {
    const auto package = BytesConverter::BytesToProtoBuf<rpc::RpcPackage>(envelope);
    if (package.has_response()) {
        const rpc::RpcResponse& response = package.response();
        if (!response.has_content()) throw std::runtime_error("a reply has no content");
        const RpcRespone outcome =
            RpcRespone::Answered(BytesConverter::BytesToProtoBuf<rpc::Protocol>(BytesOf(response.content())));
        return [id = response.id(), outcome](RpcTcpSocket::Listener& listener) { listener.PushResponse(id, outcome); };
    }
    if (!package.has_request()) throw std::runtime_error("an envelope holds neither a call nor a reply");
    // The function owns a copy of the call, so it may run after the envelope's bytes are gone.
    return [request = package.request()](RpcTcpSocket::Listener& listener) {
        listener.PushRequest(request.id(), request.service(), request.method(), BytesOf(request.content()));
    };
}

}  // namespace anvil
