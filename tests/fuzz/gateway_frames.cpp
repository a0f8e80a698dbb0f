// The gateway's byte stream, through the frame reader and the envelope decoder into the client.
// The first byte chooses how the stream is cut, and whether the rest is the stream itself or a
// plaintext that is put into a sound frame: no mutation would get past the cipher by chance.
#include "net/gateway/gateway_frames.h"

#include <algorithm>
#include <stdexcept>

#include "net/gateway/envelopes.h"
#include "net/gateway/rpc_client.h"
#include "net/gateway/xxtea.h"

namespace anvil {
namespace {

const ByteView KEY = BytesOf("0123456789abcdef");

Bytes Framed(ByteView plaintext, std::uint8_t flags) {
    Bytes frame = Xxtea::Encrypt(plaintext, KEY);
    const std::size_t length = frame.size();
    frame.insert(frame.begin(), {std::uint8_t(length >> 16), std::uint8_t(length >> 8), std::uint8_t(length), flags});
    return frame;
}

void Read(ByteView stream, std::size_t step) try {
    static GatewayFrameReader reader(KEY);
    reader.Reset();
    while (!stream.empty()) {
        const std::size_t count = std::min({step, stream.size(), reader.Space().size()});
        std::copy_n(stream.begin(), count, reader.Space().begin());
        reader.Received(count);
        stream = stream.subspan(count);
        while (const auto envelope = reader.Next()) DecodeEnvelope (*envelope)(RpcClient::ins());
    }
} catch (const std::runtime_error&) {
    // The transport closes the connection.
}

}  // namespace
}  // namespace anvil

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace anvil;
    if (size == 0) return 0;
    const ByteView rest(data + 1, size - 1);
    const std::size_t step = data[0] / 4 + 1;
    const std::uint8_t flags = data[0] % 4;
    if (flags == 3) {
        Read(rest, step);
    } else {
        Read(Framed(rest, flags), step);
    }
    return 0;
}
