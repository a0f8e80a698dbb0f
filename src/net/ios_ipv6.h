#pragma once

#include <asio/ip/address.hpp>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/utils.h"

// For the sockets' source files only: it brings in Asio.
namespace anvil::IOSIPv6 {

/// Parses a numeric address, with no name lookup, and throws for any other text. It answers whether
/// the address had to be converted, which it never has.
inline bool IPV4ToIPV6(const std::string& ip, asio::ip::address& ipAddress, AddressFamily& af) {
    IpAddress bytes;
    const bool converted = Utils::IPV4ToIPV6(ip, bytes, af);
    ipAddress = asio::ip::make_address(ip);
    return converted;
}

/// Throws for an address that is not numeric, and for a port that is none.
template <class Protocol>
typename Protocol::endpoint EndpointOf(const std::string& ip, int port) {
    if (port < 0 || port > UINT16_MAX) throw std::out_of_range("there is no port " + std::to_string(port));
    asio::ip::address address;
    AddressFamily family = AddressFamily::IPv4;
    IPV4ToIPV6(ip, address, family);
    return {address, static_cast<std::uint16_t>(port)};
}

}  // namespace anvil::IOSIPv6
