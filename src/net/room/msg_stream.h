#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "net/room/mm_stream.h"
#include "net/room/msg_types.h"

namespace anvil {

class MsgStream;

/// An object that writes itself into a message, header types included, and reads itself back.
class CustomMsgObject {
public:
    virtual ~CustomMsgObject() = default;
    virtual void Encode(MsgStream& msg) const = 0;
    virtual void Decode(MsgStream& msg) = 0;
    virtual void CustomEncode(MsgStream& msg) const = 0;
    virtual void CustomDecode(MsgStream& msg) = 0;
};

/// One battle message: the byte 1, its MsgType, for CUSTOM_CMD its CustomMsgType, then little-endian
/// fields. Whoever holds it owns it; it belongs to one thread at a time.
///
///     MsgStream msg = MsgStream::Create(CustomMsgType::vehicle_opt);
///     msg.WriteByte(VehicleOptType::switch_seat).WriteInt16(id).WriteByte(seat);
///     BattleServer::Send(std::move(msg));
///
/// Readers advance, so never call two of them in one argument list: its order is not defined.
class MsgStream {
public:
    static constexpr std::uint8_t FIRST_BYTE = 1;

    /// A message without a stream.
    MsgStream() : stream(Bytes(), 0) {}

    static MsgStream Create(MsgType type, CustomMsgType custom = CustomMsgType::none);
    static MsgStream Create(CustomMsgType custom) { return Create(MsgType::CUSTOM_CMD, custom); }
    static MsgStream Create(MsgTypeGameLogic logic);
    static MsgStream Create(const CustomMsgObject& object);
    /// Parses the header of a received payload, which is the first `len` bytes of `bytes`.
    static MsgStream Create(Bytes bytes, int len);

    /// Known only of a received message, as `IsCustomCmd` is.
    CustomMsgType CustomType() const { return mcType; }
    bool IsCustomCmd() const { return isCustomCmd; }
    MsgType Type() const { return mType; }
    MsgStream& MsgDataObject() { return *this; }

    /// The integer writers keep the low bits of their argument.
    MsgStream& WriteByte(int value);
    MsgStream& WriteByte(VehicleOptType operation) { return WriteByte(static_cast<int>(operation)); }
    MsgStream& WriteBool(bool value);
    MsgStream& WriteInt16(int value);
    MsgStream& WriteInt32(std::int32_t value);
    MsgStream& WriteInt64(std::int64_t value);
    MsgStream& WriteFloat(float value);
    MsgStream& WriteDouble(double value);
    /// Hundredths in an int16, cut toward zero; a value beyond about 327 wraps.
    MsgStream& WriteShortFloat(float value);

    /// Positions, directions and rotations as the battle sends them: every component.
    MsgStream& WriteXyz(const anvil::Vector3& value);
    MsgStream& WriteShortXyz(const anvil::Vector3& value);
    MsgStream& WriteXyzw(const anvil::Quaternion& value) { return Write(value); }

    /// The flat vectors of the earlier message set: x is not carried.
    MsgStream& WriteVector3(float x, float y, float z);
    MsgStream& WriteShortVector3(const anvil::Vector3& value);
    MsgStream& WriteQuaternion(float x, float y, float z, float w);
    MsgStream& WriteShortQuaternion(const anvil::Quaternion& value);

    /// Writes a value in the form of its type. A vector is written flat.
    MsgStream& Write(std::uint8_t value) { return WriteByte(value); }
    MsgStream& Write(bool value) { return WriteBool(value); }
    MsgStream& Write(std::int16_t value) { return WriteInt16(value); }
    MsgStream& Write(std::int32_t value) { return WriteInt32(value); }
    MsgStream& Write(std::int64_t value) { return WriteInt64(value); }
    MsgStream& Write(float value) { return WriteFloat(value); }
    MsgStream& Write(double value) { return WriteDouble(value); }
    MsgStream& Write(const std::string& text);
    MsgStream& Write(const char* text) { return Write(std::string(text)); }
    MsgStream& Write(const anvil::Vector3& value) { return WriteVector3(value.x, value.y, value.z); }
    MsgStream& Write(const anvil::Quaternion& value) { return WriteQuaternion(value.x, value.y, value.z, value.w); }
    /// Any other type throws, rather than being converted into a field of another size.
    template <class Other>
    MsgStream& Write(const Other& /*value*/) {
        ThrowNotSupported();
    }

    std::uint8_t Byte() { return stream.ReadByte(); }
    bool Bool() { return stream.ReadBool(); }
    std::int16_t Short() { return stream.ReadInt16(); }
    std::int32_t Int() { return stream.ReadInt32(); }
    std::int64_t Long() { return stream.ReadInt64(); }
    float Float() { return stream.ReadFloat(); }
    double Double() { return stream.ReadDouble(); }
    std::string String() { return stream.ReadString(); }
    float ShortFloat();

    anvil::Vector3 Xyz() { return {Float(), Float(), Float()}; }
    anvil::Vector3 ShortXyz() { return {ShortFloat(), ShortFloat(), ShortFloat()}; }
    anvil::Quaternion Xyzw() { return {Float(), Float(), Float(), Float()}; }

    anvil::Vector3 Vector3() { return {0, Float(), Float()}; }
    anvil::Vector3 Position() { return Vector3(); }
    anvil::Vector3 ShortVector3() { return {0, ShortFloat(), ShortFloat()}; }
    anvil::Quaternion Quaternion() { return Xyzw(); }
    anvil::Quaternion Rotation() { return Xyzw(); }
    void Skip(int count) { stream.Skip(count); }

    template <class Object>
    Object Decode() {
        Object object;
        object.Decode(*this);
        object.CustomDecode(*this);
        return object;
    }

    /// Releases the stream ahead of the message's destruction.
    void Dispose() { stream.Dispose(); }

    MMStream stream;

private:
    explicit MsgStream(MMStream stream) : stream(std::move(stream)) {}
    [[noreturn]] static void ThrowNotSupported();

    MsgType mType = MsgType::NONE;
    CustomMsgType mcType = CustomMsgType::none;
    bool isCustomCmd = false;
};

}  // namespace anvil
