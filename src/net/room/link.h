#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "net/bytes.h"

namespace anvil {

/// A blocking socket to one server. One thread dials and then sends, another receives, and a third may shut it
/// down at any time, which also ends a dial. The handle is closed only on destruction, when no thread can be using it.
class Link {
public:
    /// `ip` is a numeric address, of either family. These make the socket in that family without dialling, and
    /// throw for an address or a port that cannot be.
    static std::unique_ptr<Link> Tcp(const std::string& ip, int port);
    static std::unique_ptr<Link> Udp(const std::string& ip, int port);

    virtual ~Link() = default;

    /// Waits until the connection is made, for at most `timeLimit`, and throws when it does not come about or
    /// `Shutdown` came first. A datagram socket only fixes its peer, which never waits.
    virtual void Dial(std::chrono::milliseconds timeLimit) = 0;
    /// False unless all of the bytes have gone.
    virtual bool Send(ByteView bytes) = 0;
    /// Waits for some bytes, or for one datagram; 0 once the link is closed. Throws std::system_error.
    virtual std::size_t Receive(std::span<std::uint8_t> into) = 0;
    /// Wakes the threads that wait in `Dial`, `Send` or `Receive`.
    virtual void Shutdown() = 0;
};

}  // namespace anvil
