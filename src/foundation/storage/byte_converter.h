#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace anvil::Tessary::Service::ByteStorage {

/// A slice of a larger buffer, written once and then read.
class IByteArray {
public:
    virtual ~IByteArray() = default;

    /// The whole buffer, in which the slice starts at `Offset`.
    virtual std::span<std::uint8_t> Buffer() const = 0;
    virtual int Offset() const = 0;
    /// Throws when the slice has no room for that many bytes.
    virtual void SetSize(int size) = 0;
    virtual void Submit() = 0;
};

/// Between Protocol Buffers records and bytes. A record that does not fit, encode or decode throws.
class ByteConverter {
public:
    template <class Record>
    static std::vector<std::uint8_t> ProtoBufToBytes(const Record& record) {
        std::vector<std::uint8_t> bytes(record.ByteSizeLong());
        Encode(record, bytes);
        return bytes;
    }

    template <class Record>
    static Record BytesToProtoBuf(std::span<const std::uint8_t> bytes, int offset, int size) {
        Record record;
        if (!record.ParseFromArray(Range(bytes, offset, size).data(), size))
            throw std::runtime_error("the bytes are not such a record");
        return record;
    }

    template <class Record>
    static bool ProtoBufToByteArray(const Record& record, IByteArray& output, int size) {
        const int length = static_cast<int>(record.ByteSizeLong());
        if (length > size) throw std::out_of_range("the record does not fit");
        // Before the writing, so that a record too long for the slice cannot run into its neighbour.
        output.SetSize(length);
        Encode(record, Range(output.Buffer(), output.Offset(), length));
        output.Submit();
        return true;
    }

    template <class Record>
    static Record ByteArrayToProtoBuf(const IByteArray& bytes, int offset, int size) {
        return BytesToProtoBuf<Record>(bytes.Buffer(), bytes.Offset() + offset, size);
    }

private:
    template <class Byte>
    static std::span<Byte> Range(std::span<Byte> bytes, int offset, int size) {
        if (offset < 0 || size < 0 || size > std::ssize(bytes) - offset) throw std::out_of_range("outside the buffer");
        return bytes.subspan(offset, size);
    }

    template <class Record>
    static void Encode(const Record& record, std::span<std::uint8_t> room) {
        if (!record.SerializeToArray(room.data(), static_cast<int>(room.size())))
            throw std::runtime_error("the record cannot be encoded");
    }
};

}  // namespace anvil::Tessary::Service::ByteStorage
