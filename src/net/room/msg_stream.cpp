/*
 * Builds and parses message headers and maps each typed writer to the byte stream below. The
 * Create overloads for sending write the header first, and the chained writers then append fields,
 * each returning the same message. The Create overload for received bytes consumes the header,
 * which leaves the reader at the first field. No field carries a tag, so writer and reader must
 * agree on order and width.
 */
#include "net/room/msg_stream.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace anvil {
namespace {

constexpr int SHORT_FLOAT_SCALE = 100;

}  // namespace

MsgStream MsgStream::Create(MsgType type, CustomMsgType custom) {
    MsgStream msg{MMStream()};
    // Only the type is remembered; CustomType and IsCustomCmd keep their defaults on a message
    // built for sending.
    msg.mType = type;
    msg.WriteByte(FIRST_BYTE).WriteByte(static_cast<int>(type));
    if (type == MsgType::CUSTOM_CMD) msg.WriteByte(static_cast<int>(custom));
    return msg;
}

MsgStream MsgStream::Create(MsgTypeGameLogic logic) {
    MsgStream msg = Create(CustomMsgType::_game_logic_root_);
    // spawn_weapon thus starts as 1, 7, 2, 4, 0: the CUSTOM_CMD header, then the 16-bit code with
    // its low byte first.
    msg.WriteInt16(static_cast<int>(logic));
    return msg;
}

MsgStream MsgStream::Create(const CustomMsgObject& object) {
    MsgStream msg{MMStream()};
    msg.WriteByte(FIRST_BYTE);
    // Encode has to write the type bytes itself, right after the first byte. Type() stays NONE,
    // because nothing is parsed back.
    object.Encode(msg);
    object.CustomEncode(msg);
    return msg;
}

MsgStream MsgStream::Create(Bytes bytes, int len) {
    MsgStream msg{MMStream(std::move(bytes), len)};
    msg.Skip(sizeof FIRST_BYTE);
    // On a payload that is too short Byte yields 0, which is no named MsgType, and the message is
    // not taken for a custom command.
    msg.mType = static_cast<MsgType>(msg.Byte());
    msg.isCustomCmd = msg.mType == MsgType::CUSTOM_CMD;
    if (msg.isCustomCmd) msg.mcType = static_cast<CustomMsgType>(msg.Byte());
    return msg;
}

MsgStream& MsgStream::WriteByte(int value) {
    // The cast keeps the low 8 bits: 300 is written as 44.
    stream.WriteByte(static_cast<std::uint8_t>(value));
    return *this;
}

MsgStream& MsgStream::WriteBool(bool value) {
    stream.WriteBool(value);
    return *this;
}

MsgStream& MsgStream::WriteInt16(int value) {
    stream.WriteInt16(static_cast<std::int16_t>(value));
    return *this;
}

MsgStream& MsgStream::WriteInt32(std::int32_t value) {
    stream.WriteInt32(value);
    return *this;
}

MsgStream& MsgStream::WriteInt64(std::int64_t value) {
    stream.WriteInt64(value);
    return *this;
}

MsgStream& MsgStream::WriteFloat(float value) {
    stream.WriteFloat(value);
    return *this;
}

MsgStream& MsgStream::WriteDouble(double value) {
    stream.WriteDouble(value);
    return *this;
}

MsgStream& MsgStream::Write(const std::string& text) {
    stream.WriteString(text);
    return *this;
}

MsgStream& MsgStream::WriteShortFloat(float value) {
    const double scaled = static_cast<double>(value) * SHORT_FLOAT_SCALE;
    // Converting a double outside the int range is undefined, so such values become 0. NaN fails
    // the comparison and becomes 0 too.
    const bool fitsInt = std::abs(scaled) <= std::numeric_limits<std::int32_t>::max();
    // 1.239 becomes 123 and reads back as 1.23. 400 gives 40000, which wraps to -25536 and reads
    // back as -255.36.
    return WriteInt16(fitsInt ? static_cast<std::int32_t>(scaled) : 0);
}

float MsgStream::ShortFloat() {
    return static_cast<float>(Short()) / SHORT_FLOAT_SCALE;
}

MsgStream& MsgStream::WriteXyz(const anvil::Vector3& value) {
    return WriteFloat(value.x).WriteFloat(value.y).WriteFloat(value.z);
}

MsgStream& MsgStream::WriteShortXyz(const anvil::Vector3& value) {
    return WriteShortFloat(value.x).WriteShortFloat(value.y).WriteShortFloat(value.z);
}

MsgStream& MsgStream::WriteVector3(float /*x*/, float y, float z) {
    // Two floats, 8 bytes, where WriteXyz sends 12; reading one with the other's reader misplaces
    // the fields that follow.
    return WriteFloat(y).WriteFloat(z);
}

MsgStream& MsgStream::WriteShortVector3(const anvil::Vector3& value) {
    return WriteShortFloat(value.y).WriteShortFloat(value.z);
}

MsgStream& MsgStream::WriteQuaternion(float x, float y, float z, float w) {
    return WriteFloat(x).WriteFloat(y).WriteFloat(z).WriteFloat(w);
}

MsgStream& MsgStream::WriteShortQuaternion(const anvil::Quaternion& value) {
    // 8 bytes instead of 16, with each component cut to steps of 0.01.
    return WriteShortFloat(value.x).WriteShortFloat(value.y).WriteShortFloat(value.z).WriteShortFloat(value.w);
}

void MsgStream::ThrowNotSupported() {
    // Never returns, which is what lets the catch-all Write template end without a return
    // statement.
    throw std::invalid_argument("you can not write data whic was none-suprot");
}

}  // namespace anvil
