/*
 * Packs envelopes into encrypted frames and cuts a received stream back into envelopes. Sending
 * compresses long envelopes, then encrypts, then puts the header in front; reading undoes this in
 * reverse. The reader's caller fills Space, reports the count through Received, and calls Next
 * until it answers nothing, since only that last call makes room at the front of the buffer.
 */
#include "net/gateway/gateway_frames.h"

#include <lz4.h>

#include <cstring>
#include <stdexcept>

#include "net/dev_config.h"
#include "net/gateway/xxtea.h"

namespace anvil {
namespace {

constexpr std::size_t HEADER_BYTES = 4;
constexpr std::uint8_t FLAG_COMPRESSED = 1;
// With its header the longest frame takes 524,287 bytes, one less than the receive buffer, so an
// unfinished frame always leaves space for more.
constexpr std::size_t MAX_PAYLOAD_BYTES = MAX_RPC_PACKAGE_LEN - HEADER_BYTES - 1;
constexpr int MAX_DECOMPRESSED_BYTES = 1 << 20;

Bytes Compress(ByteView data) {
    const int size = static_cast<int>(data.size());
    // LZ4_compressBound covers the worst case, so the block fits and is then cut to its real size.
    Bytes block(static_cast<std::size_t>(LZ4_compressBound(size)));
    const int written = LZ4_compress_default(TextOf(data).data(), reinterpret_cast<char*>(block.data()), size,
                                             static_cast<int>(block.size()));
    block.resize(static_cast<std::size_t>(written));
    return block;
}

}  // namespace

std::optional<Bytes> MakeGatewayFrame(ByteView envelope, ByteView key) {
    if (envelope.size() >= MAX_RPC_PACKAGE_LEN) return std::nullopt;

    const bool compressed = envelope.size() > DevConfig::RpcTcpSocketCompressBufferLen;
    Bytes frame = compressed ? Xxtea::Encrypt(Compress(envelope), key) : Xxtea::Encrypt(envelope, key);
    // Taken before the header goes in, so it counts the payload alone: 300 becomes the bytes 0, 1,
    // 44.
    const std::size_t length = frame.size();
    frame.insert(frame.begin(), {static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(length), compressed ? FLAG_COMPRESSED : std::uint8_t{0}});
    return frame;
}

GatewayFrameReader::GatewayFrameReader(ByteView key)
    : key(key.begin(), key.end()), _recv_buffer(MAX_RPC_PACKAGE_LEN), _bytes_cache_decompress(MAX_DECOMPRESSED_BYTES) {}

void GatewayFrameReader::Reset() {
    // The key and the buffers stay for the next stream.
    _recv_len = consumed = 0;
}

std::optional<ByteView> GatewayFrameReader::Next() {
    const ByteView held = ByteView(_recv_buffer).subspan(consumed, _recv_len - consumed);
    if (held.size() > HEADER_BYTES) {
        const auto length = static_cast<std::size_t>(held[0] << 16 | held[1] << 8 | held[2]);
        // Checked before the rest arrives, since a longer frame might never fit and would be
        // awaited for ever.
        if (length == 0 || length > MAX_PAYLOAD_BYTES) throw std::runtime_error("a frame's length is out of range");

        if (held.size() >= HEADER_BYTES + length) {
            auto decrypted = Xxtea::Decrypt(held.subspan(HEADER_BYTES, length), key);
            if (!decrypted) throw std::runtime_error("a frame cannot be decrypted");
            // Kept in a member because the returned view points into it.
            plaintext = std::move(*decrypted);
            consumed += HEADER_BYTES + length;
            return held[3] == FLAG_COMPRESSED ? Decompress() : ByteView(plaintext);
        }
    }

    // What has come of the next frame moves to the front, where all of it will fit.
    if (consumed > 0) std::memmove(_recv_buffer.data(), held.data(), held.size());
    _recv_len = held.size();
    consumed = 0;
    return std::nullopt;
}

ByteView GatewayFrameReader::Decompress() {
    const int size =
        LZ4_decompress_safe(TextOf(plaintext).data(), reinterpret_cast<char*>(_bytes_cache_decompress.data()),
                            static_cast<int>(plaintext.size()), MAX_DECOMPRESSED_BYTES);
    if (size < 0) throw std::runtime_error("a frame's LZ4 block is corrupt or too large");
    return ByteView(_bytes_cache_decompress).first(static_cast<std::size_t>(size));
}

}  // namespace anvil
