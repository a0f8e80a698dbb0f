#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "net/bytes.h"

namespace anvil {

/// A connected, blocking socket. One thread may send while another receives and a third shuts it
/// down. The handle is closed only on destruction, when no thread can be using it.
class Link {
public:
    /// `ip` is a numeric address. These throw when no connection comes about.
    static std::unique_ptr<Link> ConnectTcp(const std::string& ip, int port, std::chrono::milliseconds timeLimit);
    static std::unique_ptr<Link> ConnectUdp(const std::string& ip, int port);

    virtual ~Link() = default;

    /// False unless all of the bytes have gone.
    virtual bool Send(ByteView bytes) = 0;
    /// Waits for some bytes, or for one datagram; 0 once the link is closed. Throws std::system_error.
    virtual std::size_t Receive(std::span<std::uint8_t> into) = 0;
    /// Wakes the threads that wait in `Send` or `Receive`.
    virtual void Shutdown() = 0;
};

}  // namespace anvil
