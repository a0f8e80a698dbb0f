/*
 * Checks the gateway's wire format byte by byte, from the cipher through the frames that carry it
 * to the protobuf envelopes and records inside. Expected bytes are mostly spelled out in hex, so a
 * change made alike to the writing and the reading side still shows. The frame tests build streams
 * with MakeGatewayFrame, or with RawFrame where they choose the flags themselves, and ReadAll
 * feeds such a stream to a reader as a socket would.
 */
#include <gtest/gtest.h>
#include <lz4.h>

#include "net/gateway/bytes_converter.h"
#include "net/gateway/client_rpc_wrapper.h"
#include "net/gateway/envelopes.h"
#include "net/gateway/gateway_frames.h"
#include "net/gateway/rpc.pb.h"
#include "net/gateway/xxtea.h"
#include "net/tables/pay.pb.h"
#include "support/net/loopback_server.h"

namespace anvil {
namespace {

// Six bytes longer than the 16 that XXTEA uses, so the vectors below also pin how a longer key is
// treated.
const ByteView KEY = BytesOf("0123456789abcdefXYZUVW");

// Puts the ciphertext's length, high byte first, and the flags before it. The length leaves out
// these four bytes: "four" encrypts to 8 bytes, which gives 00 00 08. Nothing is compressed here,
// so with flag 1 the plaintext must already be an LZ4 block.
Bytes RawFrame(ByteView plaintext, std::uint8_t flags) {
    Bytes frame = Xxtea::Encrypt(plaintext, KEY);
    const std::size_t length = frame.size();
    frame.insert(frame.begin(), {std::uint8_t(length >> 16), std::uint8_t(length >> 8), std::uint8_t(length), flags});
    return frame;
}

/// Feeds the stream to a new reader in pieces of at most `step` bytes.
std::vector<std::string> ReadAll(ByteView stream, std::size_t step) {
    GatewayFrameReader reader(KEY);
    std::vector<std::string> envelopes;
    while (!stream.empty()) {
        // The reader may have less space than a whole piece. Finished envelopes are drained after
        // each piece, since with no space left the count would be 0 and the loop would never
        // advance.
        const std::size_t count = std::min({step, stream.size(), reader.Space().size()});
        std::copy_n(stream.begin(), count, reader.Space().begin());
        reader.Received(count);
        stream = stream.subspan(count);
        while (const auto envelope = reader.Next()) envelopes.emplace_back(TextOf(*envelope));
    }
    return envelopes;
}

TEST(XxteaTest, MatchesAnIndependentImplementation) {
    // One character becomes 8 bytes and 16 become 20: the text is padded to four-byte words and
    // gains one word. Empty text stays empty.
    const std::pair<const char*, const char*> vectors[] = {
        {"a", "5b218b7473eeecb6"},
        {"four", "8be3f5c9175a011f"},
        {"gateway envelope", "ff2af286c66d4d7f57ab52c037774adfe77f4171"},
        {"", ""},
    };
    for (const auto& [text, hex] : vectors) {
        EXPECT_EQ(Xxtea::Encrypt(BytesOf(text), KEY), FromHex(hex));
        EXPECT_EQ(TextOf(Xxtea::Decrypt(FromHex(hex), KEY).value()), text);
    }
    EXPECT_FALSE(Xxtea::Decrypt(FromHex("5b218b7473eeecb6"), BytesOf("another key")));
    EXPECT_FALSE(Xxtea::Decrypt(FromHex("5b218b"), KEY));
}

TEST(GatewayFrameTest, CompressesAboveAKilobyteAndRefusesHalfAMegabyte) {
    EXPECT_EQ(MakeGatewayFrame(BytesOf("four"), KEY), FromHex("000008 00 8be3f5c9175a011f"));
    EXPECT_EQ(ToHex(ByteView(MakeGatewayFrame(Bytes(1024), KEY).value()).first(4)), "00 04 04 00");

    const Bytes compressed = MakeGatewayFrame(Bytes(1025, 'x'), KEY).value();
    EXPECT_EQ(compressed[3], 1);
    const Bytes block = Xxtea::Decrypt(ByteView(compressed).subspan(4), KEY).value();
    char plain[2000];
    EXPECT_EQ(LZ4_decompress_safe(TextOf(block).data(), plain, static_cast<int>(block.size()), sizeof plain), 1025);

    EXPECT_TRUE(MakeGatewayFrame(Bytes(524287), KEY));
    // Zeros would compress to a few kilobytes, so the limit applies to the size before
    // compression.
    EXPECT_FALSE(MakeGatewayFrame(Bytes(524288), KEY));
}

TEST(GatewayFrameTest, ReadsAStreamCutAnywhere) {
    const std::vector<std::string> expected = {"a", std::string(3000, 'b'), "flags other than 1", "d"};
    Bytes stream;
    for (const std::string& text : expected) {
        // Only flag value 1 is known to mean compression; a frame with 3 must come out as the
        // plain text it holds.
        const Bytes frame = text[0] == 'f' ? RawFrame(BytesOf(text), 3) : *MakeGatewayFrame(BytesOf(text), KEY);
        for (const std::uint8_t byte : frame) stream.push_back(byte);
    }
    for (std::size_t step = 1; step <= stream.size(); ++step) ASSERT_EQ(ReadAll(stream, step), expected) << step;
}

TEST(GatewayFrameTest, TheLongestFrameFitsBehindAnother) {
    Bytes stream = RawFrame(BytesOf("first"), 0);
    // Encrypted, this is 524280 bytes (07fff8). One word more would be 07fffc, which the reader
    // refuses.
    for (const std::uint8_t byte : RawFrame(Bytes(524276), 0)) stream.push_back(byte);
    EXPECT_EQ(ReadAll(stream, stream.size()).at(1).size(), 524276);
    // The largest length accepted. The body is still missing, so the reader waits instead of
    // throwing.
    EXPECT_NO_THROW(ReadAll(FromHex("07fffb 00 00"), 5));
}

TEST(GatewayFrameTest, RejectsWhatCannotBeRead) {
    // One literal, then a match of more than the megabyte that a block may unpack to.
    Bytes bomb = FromHex("1f 00 01 00");
    // Each 0xff lengthens the match by 255: 4196 of them make 1069980 bytes, beyond 1048576. The
    // bytes added next end the length and supply five closing literals.
    bomb.resize(4200, 0xff);
    for (const std::uint8_t byte : FromHex("00 50 00 00 00 00 00")) bomb.push_back(byte);

    // In order: no body, a length one too large, a length far too large, ciphertext that does not
    // decrypt, a broken LZ4 block, and the oversized one.
    for (const Bytes& stream :
         {FromHex("000000 00 00"), FromHex("07fffc 00 00"), FromHex("800008 00 00"),
          FromHex("000008 00 0102030405060708"), RawFrame(FromHex("f0 ff ff"), 1), RawFrame(bomb, 1)}) {
        EXPECT_THROW(ReadAll(stream, stream.size()), std::runtime_error) << ToHex(ByteView(stream).first(4));
    }
}

TEST(EnvelopeTest, CallsAndRepliesAreEncodedWithoutDefaults) {
    // The bytes 0802 and 0803 are call ids 2 and 3, so these two wrappers must be the first built
    // in the process, in this order. An empty service name is left out, but an id of 0 is written.
    EXPECT_EQ(EncodeEnvelope(ClientRpcWrapper("rpc", "tick", "", {})),
              FromHex("0a 11 0802 1203727063 1a047469636b 2202 0801"));
    EXPECT_EQ(EncodeEnvelope(ClientRpcWrapper("", "m", Bytes(), {})), FromHex("0a 0b 0803 1a016d 2204 0802 1a00"));
    EXPECT_EQ(EncodeEnvelope(ClientRpcWrapper(0, FromHex("aa"))), FromHex("12 05 0800 1201aa"));

    // Ids end at 2^24 - 1 and start again at 1, so a call never gets 0 by wrapping.
    ClientRpcWrapper::_id_allocator = 16777214;
    for (const std::uint32_t id : {16777215, 1, 2}) EXPECT_EQ(ClientRpcWrapper("s", "m", "", {}).id, id);
}

TEST(EnvelopeTest, RejectsWhatIsNeitherACallNorAWholeReply) {
    // Nothing; a reply without content; one without id; one whose content is no payload; no record.
    for (const char* hex : {"", "12 02 0802", "12 02 1200", "12 05 0802 1201ff", "ff"}) {
        EXPECT_THROW(DecodeEnvelope(FromHex(hex)), std::runtime_error) << hex;
    }
}

TEST(RecordTest, KeepsRequiredAndUnknownFields) {
    rpc::NewTurnMsg turn;
    turn.set_wind_strength(-1);
    // Zigzag coding turns -1 into 1; a plain varint would take ten bytes.
    EXPECT_EQ(BytesConverter::ProtoBufToBytes(turn), FromHex("08 01"));

    const Bytes withUnknown = FromHex("0801 f80107");
    EXPECT_EQ(BytesConverter::ProtoBufToBytes(BytesConverter::BytesToProtoBuf<rpc::Protocol>(withUnknown)),
              withUnknown);

    tables::pay::tb table;
    EXPECT_EQ(BytesConverter::ProtoBufToBytes(table), Bytes());
    table.add_pay()->set_price(0);
    table.add_pay()->set_pos_x(1);
    // The second row never set its price, yet 0800 is written for it, because the field is
    // required.
    EXPECT_EQ(BytesConverter::ProtoBufToBytes(table), FromHex("0a02 0800 0a07 0800 350000803f"));
}

}  // namespace
}  // namespace anvil
