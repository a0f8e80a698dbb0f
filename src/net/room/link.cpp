/*
 * Runs blocking TCP and UDP connections over asio, with one template for both protocols. The
 * factories turn the address into an endpoint, and the constructor opens the socket, so a bad
 * address fails before any dial. `Shutdown` comes from another thread: it ends a TCP dial by
 * stopping the context, and a send or receive by shutting down the socket.
 */
#include "net/room/link.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <atomic>
#include <type_traits>

#include "net/ios_ipv6.h"

namespace anvil {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr int SEND_BUFFER_BYTES = 16384;
constexpr int TCP_RECEIVE_BUFFER_BYTES = 16384;
constexpr int UDP_RECEIVE_BUFFER_BYTES = 32768;

template <class Protocol>
class AsioLink final : public Link {
public:
    AsioLink(typename Protocol::endpoint server, Protocol protocol, int receiveBufferBytes)
        : server(server), socket(context, protocol) {
        socket.set_option(asio::socket_base::send_buffer_size(SEND_BUFFER_BYTES));
        socket.set_option(asio::socket_base::receive_buffer_size(receiveBufferBytes));
        if constexpr (std::is_same_v<Protocol, tcp>) socket.set_option(tcp::no_delay(true));
    }

    void Dial(std::chrono::milliseconds timeLimit) override {
        if constexpr (std::is_same_v<Protocol, udp>) {
            socket.connect(server);
        } else {
            // Waits in the context, which `Shutdown` stops from any thread. A completion that the time limit
            // leaves pending is never run, and the result that it would write lives as long as the context.
            socket.async_connect(server, [this](std::error_code error) { dialResult = error; });
            context.run_for(timeLimit);
            // The flag outranks the result, so a connection completed just before `Shutdown` still
            // counts as aborted.
            if (shutDown) dialResult = asio::error::operation_aborted;
            if (dialResult) throw std::system_error(dialResult);
            // The asynchronous connect leaves the handle non-blocking; this restores blocking mode
            // for `Send` and `Receive`.
            socket.native_non_blocking(false);
        }
    }

    bool Send(ByteView bytes) override {
        while (!bytes.empty()) {
            std::error_code error;
            // A send may take only part: of 10 bytes with 6 taken, the next pass sends the other
            // 4. An interrupted call takes none and is repeated.
            bytes = bytes.subspan(socket.send(asio::buffer(bytes.data(), bytes.size()), 0, error));
            if (error && error != asio::error::interrupted) return false;
        }
        return true;
    }

    std::size_t Receive(std::span<std::uint8_t> into) override {
        for (;;) {
            std::error_code error;
            const std::size_t count = socket.receive(asio::buffer(into.data(), into.size()), 0, error);
            if (!error || error == asio::error::eof) return count;
            if (error != asio::error::interrupted) throw std::system_error(error);
        }
    }

    void Shutdown() override {
        // Set before the context stops, so that a dial woken by the stop sees it.
        shutDown = true;
        context.stop();
        std::error_code ignored;
        socket.shutdown(asio::socket_base::shutdown_both, ignored);
    }

private:
    const typename Protocol::endpoint server;
    std::atomic<bool> shutDown = false;
    // Starts as a time-out, which stands if the connect never completes.
    std::error_code dialResult = asio::error::timed_out;
    // Declared before the socket, which uses it and must be destroyed first.
    asio::io_context context;
    typename Protocol::socket socket;
};

}  // namespace

std::unique_ptr<Link> Link::Tcp(const std::string& ip, int port) {
    const tcp::endpoint server = IOSIPv6::EndpointOf<tcp>(ip, port);
    return std::make_unique<AsioLink<tcp>>(server, server.protocol(), TCP_RECEIVE_BUFFER_BYTES);
}

std::unique_ptr<Link> Link::Udp(const std::string& ip, int port) {
    const udp::endpoint server = IOSIPv6::EndpointOf<udp>(ip, port);
    return std::make_unique<AsioLink<udp>>(server, server.protocol(), UDP_RECEIVE_BUFFER_BYTES);
}

}  // namespace anvil
