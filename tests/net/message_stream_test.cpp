/*
 * Pins the byte layouts of room messages, in the current MsgStream and the earlier MStream,
 * together with the growth limits of MMStream and the scrambling of the bytes. Write tests compare
 * payloads with literal hex, while read tests mostly go through Received. The two forms differ at
 * the end of their data: MsgStream gives zero or an empty string and does not advance, whereas
 * MStream throws.
 */
#include "net/room/m_stream.h"
#include "net/room/msg_builders.h"
#include "net/room/xor_encrypt.h"
#include "support/engine/engine_test.h"
#include "support/net/room_wire.h"

namespace anvil {
namespace {

std::string Hex(const MsgStream& msg) {
    return ToHex(RoomWire::PayloadOf(msg));
}

/// As a socket delivers it: in a pooled array that still holds an earlier message's bytes.
MsgStream Received(std::string_view hex) {
    Bytes bytes = FromHex(hex);
    const int length = static_cast<int>(bytes.size());
    // Filler other than zero makes a read past the length visible, since such a read has to give
    // 0.
    bytes.resize(64, 0x55);
    return MsgStream::Create(bytes, length);
}

// With NONE the payload starts with just 01 06 and has no custom type byte, although ping is
// passed.
MsgStream Plain() {
    return MsgStream::Create(MsgType::NONE, CustomMsgType::ping);
}

TEST(MsgStreamTest, WritesEachKindOfField) {
    EXPECT_EQ(Hex(MsgStream::Create(CustomMsgType::ping).WriteByte(0).WriteInt32(35)), "01 07 09 00 23 00 00 00");
    EXPECT_EQ(Hex(Plain().WriteByte(-1).WriteBool(true).WriteInt16(-2)), "01 06 ff 01 fe ff");
    EXPECT_EQ(Hex(Plain().WriteInt64(0x0102030405060708).WriteDouble(1)),
              "01 06 08 07 06 05 04 03 02 01 00 00 00 00 00 00 f0 3f");
    EXPECT_EQ(Hex(Plain().Write("abc")), "01 06 04 00 00 00 61 62 63 00");
    // Only y and z are sent; the x of 1 is dropped.
    EXPECT_EQ(Hex(Plain().Write(Vector3(1, 2, 3))), "01 06 00 00 00 40 00 00 40 40");
    // Hundredths, cut toward zero: 1.239 gives 123 and 0.29 gives 28. 400 gives 40000, which wraps
    // in 16 bits and reads back as -255.36; NaN and 1e30 give 0.
    EXPECT_EQ(Hex(Plain().WriteShortXyz({1.239f, -1.239f, 0.29f}).WriteShortXyz({400, NAN, 1e30f})),
              "01 06 7b 00 85 ff 1c 00 40 9c 00 00 00 00");
    EXPECT_THROW(Plain().Write(1U), std::invalid_argument);
}

TEST(MsgStreamTest, ReadsEndAtThePayload) {
    MsgStream msg = Received("01 07 1d 02 04 00 00 00 61 62 63 00 40 9c 07 08 09");
    EXPECT_EQ(msg.CustomType(), CustomMsgType::player_status);
    // The byte is 2, which counts as false here, while MStream reads a 2 as true.
    EXPECT_FALSE(msg.Bool());
    EXPECT_EQ(msg.String(), "abc");
    EXPECT_FLOAT_EQ(msg.ShortFloat(), -255.36f);
    EXPECT_EQ(msg.Int(), 0);
    EXPECT_EQ(msg.Byte(), 7) << "a read that does not fit does not advance";
    // Two bytes are left, so neither skip moves: 08 09 is still there to be read as 0x0908.
    msg.Skip(3);
    msg.Skip(-1);
    EXPECT_EQ(msg.Short(), 0x0908);
    EXPECT_EQ(msg.Byte(), 0);

    EXPECT_EQ(static_cast<int>(Received("01").Type()), 0);
    // Counts of 3, -1 and 2147483647 with one byte left. The count is consumed, the text is not.
    for (const char* count : {"01 06 03 00 00 00 2a", "01 06 ff ff ff ff 2a", "01 06 ff ff ff 7f 2a"}) {
        MsgStream text = Received(count);
        EXPECT_EQ(text.String(), "");
        EXPECT_EQ(text.Byte(), 0x2a);
    }
}

TEST(MsgStreamTest, GrowsUpToItsLimitAndKeepsWhatWasWritten) {
    LogWatch log;
    MMStream stream;
    for (int i = 0; i < 200; ++i) stream.WriteByte(static_cast<std::uint8_t>(i));
    EXPECT_EQ(stream.buffer.size(), 256);

    // One byte over the limit for a single write, so nothing is added, not even the head.
    stream.WriteBytesWithHead(Bytes(MMStream::MAX_WRITE_BYTES + 1));
    EXPECT_EQ(stream.Length(), 200);
    stream.WriteBytes(Bytes(MMStream::MAX_WRITE_BYTES));
    // The length is now 200 + 20480 = 20680. These 57 bytes no longer fit, and the refusal is
    // logged without changing the length.
    stream.WriteBytes(Bytes(57));
    log.ExpectError("MMStream.CheckSize size error size=57  length=20680");
    EXPECT_EQ(stream.Length(), 20680);

    EXPECT_EQ(stream.ReadBytes(200).value().back(), 199);
    EXPECT_FALSE(stream.ReadBytes(MMStream::MAX_READ_BYTES));
}

TEST(MsgStreamTest, TheEarlierFormsKeepTheirLayouts) {
    EXPECT_EQ(Hex(Msg::GameLogicSpawnWeapon(5, {9, 2, 0})), "01 07 02 04 00 01 00 05 00 00 00 00 40 00 00 00 00");
    EXPECT_EQ(Hex(Msg::PlayerStatus({}, 1, 3, {9, 0.5f, 0})), "01 07 1d 00 00 00 00 00 00 00 00 64 00 03 32 00 00 00");
    EXPECT_EQ(Hex(Msg::MsgGameMapCustomCmd(1, 2)), "01 17 01 00 00 00 02 00 00 00 00 00 00 00");

    const std::string text(200, 'x');
    Bytes bytes = MStream(MsgType::LUA_MSG).Write(text).Write(std::uint8_t{2}).GetBytes();
    // The length is a varint, c8 01 = 72 + 128 = 200, and no terminating zero follows the text.
    EXPECT_EQ(ToHex(ByteView(bytes).first(4)), "f0 c8 01 78");
    // The reading side expects one more byte before the type than GetBytes gives.
    bytes.insert(bytes.begin(), 1);
    MStream read(bytes);
    EXPECT_EQ(read.String(), text);
    EXPECT_TRUE(read.Bool());
    EXPECT_THROW(read.Byte(), std::out_of_range);
}

TEST(ScramblingTest, RotatesEverySevenBytesAndKeysEveryEight) {
    OperatorSettings::Current().roomSendKey = {0x80, 0, 0, 0, 0, 0, 0, 0x10};
    OperatorSettings::Current().roomReceiveKey = OperatorSettings::Current().roomSendKey;

    Bytes bytes = FromHex("aa 01 07 09 81 81 81 81 81 81 bb");
    // The 10 is an end offset, not a count: bytes 1 to 9 change and aa and bb stay. Each byte is
    // rotated left by 1 to 7 bits in turn, then XORed with the key: 01 becomes 02, then 82. The
    // eighth starts the rotation again, so 81 becomes 03 and, with the key's last byte, 13.
    XOREncrypt::Encrypt(bytes, 10, 1);
    EXPECT_EQ(ToHex(bytes), "aa 82 1c 48 18 30 60 c0 13 86 bb");
    XOREncrypt::Decrypt(bytes, 10, 1);
    EXPECT_EQ(ToHex(bytes), "aa 01 07 09 81 81 81 81 81 81 bb");
}

}  // namespace
}  // namespace anvil
