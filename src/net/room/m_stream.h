#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "net/room/msg_stream.h"

namespace anvil {

/// The message form that preceded MsgStream. Unlike there, a text carries a LEB128 length, any
/// nonzero byte is true, and a read past the end throws std::out_of_range.
class MStream {
public:
    explicit MStream(MsgType type);
    /// Reads a received payload, whose second byte is the type.
    explicit MStream(Bytes bytes);

    MStream& Write(float value) { return WriteValue(value); }
    MStream& Write(std::int32_t value) { return WriteValue(value); }
    MStream& Write(std::int64_t value) { return WriteValue(value); }
    MStream& Write(std::uint8_t value) { return WriteValue(value); }
    MStream& Write(bool value) { return Write(static_cast<std::uint8_t>(value)); }
    MStream& Write(const anvil::Quaternion& value);
    MStream& Write(const anvil::Vector3& value) { return Write(value.y).Write(value.z); }
    MStream& Write(const std::string& text);
    MStream& Write(const char* text) { return Write(std::string(text)); }
    MStream& Write(const MMStream& stream);

    std::uint8_t Byte() { return ReadValue<std::uint8_t>(); }
    float Float() { return ReadValue<float>(); }
    std::int32_t Int() { return ReadValue<std::int32_t>(); }
    std::int64_t Long() { return ReadValue<std::int64_t>(); }
    bool Bool() { return Byte() != 0; }
    std::string String();
    anvil::Vector3 Vector3() { return {0, Float(), Float()}; }
    anvil::Quaternion Quaternion() { return {Float(), Float(), Float(), Float()}; }

    bool Readable() const { return position < content.size(); }
    Bytes GetBytes() const { return content; }
    /// The content, or nothing when it is too long for a frame.
    std::optional<Bytes> ToArray() const;

    void Release();
    void Dispose() { Release(); }

    MsgType Type = MsgType::NONE;

private:
    MStream& Append(ByteView bytes);
    ByteView Take(std::size_t count);

    template <class T>
    MStream& WriteValue(T value) {
        return Append({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    template <class T>
    T ReadValue() {
        T value;
        TextOf(Take(sizeof value)).copy(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    Bytes content;
    std::size_t position = 0;
};

/// A store of MsgStream objects that have no stream yet.
class MsgStreamPool {
public:
    void PreAlloc();
    std::unique_ptr<MsgStream> Alloc();
    void DeAlloc(std::unique_ptr<MsgStream> msg) { spare.push_back(std::move(msg)); }
    void Relase() { spare.clear(); }

private:
    std::deque<std::unique_ptr<MsgStream>> spare;
};

}  // namespace anvil
