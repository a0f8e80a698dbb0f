#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/object_pool.h"
#include "net/gateway/gateway_server.h"

namespace anvil {

struct ServerPairInfo : ObjectRecycleableBase<ServerPairInfo> {
    std::string ip;
    int port = 0;
};

/// The web server's list of gateways.
struct ServerList {
    /// Nothing for a document that does not map.
    static std::optional<ServerList> FromJson(const std::string& json);

    /// The entries of the form "10.1.2.3:8010", from the pool; the caller disposes of them. Entries
    /// of another shape are skipped, but one whose parts are not numbers voids the whole list.
    std::vector<std::shared_ptr<ServerPairInfo>> Servers() const;

    GatewayServer::ServerStatus status = GatewayServer::ServerStatus::None;
    std::string msg;
    std::vector<std::string> list;
    std::string url;
};

}  // namespace anvil
