#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/bytes.h"

namespace anvil {

/// The growable little-endian byte stream under a MsgStream. It starts on an array from the memory
/// pool. A read that would pass the end of the payload yields a zero value and does not advance, so
/// nothing that an earlier message left in the array is ever seen.
class MMStream {
public:
    static constexpr int DefaultBufferSize = 128;
    static constexpr int MAX_WRITE_BYTES = 20480;
    static constexpr int MAX_READ_BYTES = 20480;

    /// An empty stream for writing.
    MMStream();
    /// A stream over a received payload: the first `len` bytes of `bytes`.
    MMStream(Bytes bytes, int len);
    /// A stream that reads `bytes` from `offset` to the array's end. Its `Length` is 0.
    MMStream(Bytes bytes, int len, int offset);

    MMStream(MMStream&& other) noexcept;
    MMStream& operator=(MMStream&& other) noexcept;
    ~MMStream() { Dispose(); }

    int Length() const { return length; }
    std::span<std::uint8_t> Payload() { return {buffer.data(), static_cast<std::size_t>(length)}; }

    void WriteByte(std::uint8_t value) { WriteValue(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(std::int16_t value) { WriteValue(value); }
    void WriteInt32(std::int32_t value) { WriteValue(value); }
    void WriteInt64(std::int64_t value) { WriteValue(value); }
    void WriteFloat(float value) { WriteValue(value); }
    void WriteDouble(double value) { WriteValue(value); }
    /// These three write nothing at all for more than MAX_WRITE_BYTES.
    void WriteBytes(ByteView data);
    void WriteBytesWithHead(ByteView data);
    void WriteString(std::string_view text);
    /// For a caller that has put `count` bytes into `buffer` itself.
    void WriteDone(int count);

    bool Readable(int count) const;
    std::uint8_t ReadByte() { return ReadValue<std::uint8_t>(); }
    bool ReadBool() { return ReadByte() == 1; }
    std::int16_t ReadInt16() { return ReadValue<std::int16_t>(); }
    std::int32_t ReadInt32() { return ReadValue<std::int32_t>(); }
    std::int64_t ReadInt64() { return ReadValue<std::int64_t>(); }
    float ReadFloat() { return ReadValue<float>(); }
    double ReadDouble() { return ReadValue<double>(); }
    std::optional<Bytes> ReadBytes(int count);
    /// Reads a count, then that many bytes.
    std::optional<Bytes> ReadBytes();
    std::string ReadString();

    void Skip(int count);
    void SkipBytes() { Skip(ReadInt32()); }
    void SkipString() { SkipBytes(); }
    void ResetReader() { read_pos = offset; }

    /// Gives up the array, and leaves the stream empty.
    void Dispose();

    /// Its size is the stream's capacity.
    Bytes buffer;

private:
    /// Makes room for `size` more bytes; false when they do not fit.
    bool CheckSize(int size);
    void Append(const void* data, int size);
    void Take(void* data, int size);

    template <class T>
    void WriteValue(T value) {
        Append(&value, sizeof value);
    }

    template <class T>
    T ReadValue() {
        T value{};
        Take(&value, sizeof value);
        return value;
    }

    int length = 0;
    int read_pos = 0;
    int offset = 0;
    bool readsWholeArray = false;
};

}  // namespace anvil
