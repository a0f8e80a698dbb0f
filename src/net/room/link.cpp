#include "net/room/link.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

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
    AsioLink(Protocol protocol, int receiveBufferBytes) : socket(context, protocol) {
        socket.set_option(asio::socket_base::send_buffer_size(SEND_BUFFER_BYTES));
        socket.set_option(asio::socket_base::receive_buffer_size(receiveBufferBytes));
    }

    bool Send(ByteView bytes) override {
        while (!bytes.empty()) {
            std::error_code error;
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
        std::error_code ignored;
        socket.shutdown(asio::socket_base::shutdown_both, ignored);
    }

    asio::io_context context;
    typename Protocol::socket socket;
};

}  // namespace

std::unique_ptr<Link> Link::ConnectTcp(const std::string& ip, int port, std::chrono::milliseconds timeLimit) {
    const tcp::endpoint server = IOSIPv6::EndpointOf<tcp>(ip, port);
    auto link = std::make_unique<AsioLink<tcp>>(server.protocol(), TCP_RECEIVE_BUFFER_BYTES);
    link->socket.set_option(tcp::no_delay(true));

    std::error_code result = asio::error::timed_out;
    link->socket.async_connect(server, [&result](std::error_code error) { result = error; });
    link->context.run_for(timeLimit);
    if (result) throw std::system_error(result);
    link->socket.native_non_blocking(false);
    return link;
}

std::unique_ptr<Link> Link::ConnectUdp(const std::string& ip, int port) {
    auto link = std::make_unique<AsioLink<udp>>(udp::v4(), UDP_RECEIVE_BUFFER_BYTES);
    link->socket.connect(IOSIPv6::EndpointOf<udp>(ip, port));
    return link;
}

}  // namespace anvil
