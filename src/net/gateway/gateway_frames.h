#pragma once

#include <optional>

#include "net/bytes.h"

// A frame is a 4-byte header, then the encrypted envelope. The header is the payload's length in
// three bytes, most significant first, and a byte that is 1 when the plaintext is an LZ4 block.
namespace anvil {

/// An envelope of this length or more is not sent.
constexpr std::size_t MAX_RPC_PACKAGE_LEN = 0x80000;

/// The frame for an encoded envelope; nothing for one that is too long.
std::optional<Bytes> MakeGatewayFrame(ByteView envelope, ByteView key);

/// Cuts a received byte stream into envelopes. Its two large buffers are allocated once.
class GatewayFrameReader {
public:
    explicit GatewayFrameReader(ByteView key);

    /// Where the next received bytes go. Never empty once `Next` has answered nothing.
    std::span<std::uint8_t> Space() { return std::span(_recv_buffer).subspan(_recv_len); }
    void Received(std::size_t count) { _recv_len += count; }
    /// The next whole envelope, valid until the next call; nothing while more bytes are needed.
    /// Throws std::runtime_error for a frame that cannot be read, after which the stream is lost.
    std::optional<ByteView> Next();
    void Reset();

private:
    ByteView Decompress();

    Bytes key;
    Bytes _recv_buffer;
    std::size_t _recv_len = 0;
    /// The bytes at the front of the buffer whose frames have been handed out.
    std::size_t consumed = 0;
    Bytes plaintext;
    Bytes _bytes_cache_decompress;
};

}  // namespace anvil
