#pragma once

#include <functional>
#include <optional>

#include "net/gateway/rpc_tcp_socket.h"

// Between the transport's items and the encoded `rpc::RpcPackage` that a frame carries.
namespace anvil {

/// Nothing, and an error in the log, for an item that is neither a call nor a reply.
std::optional<Bytes> EncodeEnvelope(const ClientRpcWrapper& item);

/// Tells a listener what one envelope held.
using EnvelopeDelivery = std::function<void(RpcTcpSocket::Listener&)>;

/// Throws std::runtime_error unless the bytes hold a call, or a reply with content.
EnvelopeDelivery DecodeEnvelope(ByteView envelope);

}  // namespace anvil
