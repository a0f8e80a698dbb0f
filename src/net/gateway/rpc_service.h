#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "net/gateway/bytes_converter.h"

namespace anvil {

namespace rpc {
class Protocol;
}

/// A call of the server's, as a service's method gets it.
struct RpcRequest {
    const rpc::Protocol& protocol;
};

/// What a method answers: nothing, a JSON text or an encoded record.
using RpcAnswer = std::variant<std::monostate, std::string, Bytes>;
using VoidFuncObject = std::function<void(const RpcAnswer&)>;
using VoidFuncRpc = std::function<void(const VoidFuncObject& reply, const RpcRequest&)>;

/// A class whose methods the gateway may call by name. RpcClient only logs such calls.
class RpcService {
public:
    /// A new service of the class "Services.<name>"; none when there is no such class.
    static std::unique_ptr<RpcService> Create(const std::string& className);
    static Bytes Encode(const ProtoRecord& record) { return BytesConverter::ProtoBufToBytes(record); }

    virtual ~RpcService() = default;

    const std::string& GetServiceName() const { return name; }
    /// Runs a method. Each of its answers goes to `onAnswer`, if there is one, as the reply's payload.
    void _Inner_Invoke__(std::uint32_t id, const std::string& method, const rpc::Protocol& protocol,
                         const std::function<void(std::uint32_t id, const rpc::Protocol&)>& onAnswer = {}) const;

protected:
    explicit RpcService(std::string name) : name(std::move(name)) {}

    /// Filled by the derived class's constructor.
    std::map<std::string, VoidFuncRpc> methods;

private:
    std::string name;
};

}  // namespace anvil
