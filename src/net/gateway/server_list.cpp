/*
 * Reads the server list from JSON and turns its "address:port" entries into ServerPairInfo
 * objects. FromJson gives nothing when reading throws a std::runtime_error; Servers later works on
 * the texts that it stored.
 */
#include "net/gateway/server_list.h"

#include <stdexcept>

#include "engine/platform/log.h"
#include "net/web/json_record.h"

namespace anvil {

std::optional<ServerList> ServerList::FromJson(const std::string& json) try {
    const JsonRecord document(json);
    ServerList record;
    int status = 0;
    document.Read("status", status);
    document.Read("msg", record.msg);
    document.Read("list", record.list);
    document.Read("url", record.url);
    record.status = static_cast<GatewayServer::ServerStatus>(status);
    return record;
} catch (const std::runtime_error&) {
    return std::nullopt;
}

std::vector<std::shared_ptr<ServerPairInfo>> ServerList::Servers() const {
    std::vector<std::shared_ptr<ServerPairInfo>> servers;
    try {
        for (const std::string& entry : list) {
            const auto halves = SplitAt(entry, ':');
            // An entry of the wrong shape is skipped alone, but a number that does not parse
            // throws from value() and voids the whole list.
            if (halves.size() != 2) continue;
            const int port = ParseInt32(halves[1]).value();
            const auto parts = SplitAt(halves[0], '.');
            if (parts.size() != 4) continue;

            // Written anew, since leading zeros would make the address unreadable, or octal.
            const auto part = [&](std::size_t index) { return ParseInt32(parts[index]).value(); };
            const std::string ip = Format("{}.{}.{}.{}", part(0), part(1), part(2), part(3));
            servers.push_back(ServerPairInfo::Alloc());
            servers.back()->ip = ip;
            servers.back()->port = port;
        }
    } catch (const std::bad_optional_access&) {
        for (const auto& server : servers) server->Dispose();
        servers.clear();
    }
    return servers;
}

}  // namespace anvil
