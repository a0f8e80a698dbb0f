/*
 * Keeps one array with two independent positions: writes go in at length, reads come out at
 * read_pos. Append copies bytes in after CheckSize has found room, and Take copies them out after
 * Readable agrees; each handles the whole size or nothing.
 */
#include "net/room/mm_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/platform/log.h"
#include "foundation/memory_pool.h"

namespace anvil {

static_assert(std::endian::native == std::endian::little, "fields are copied to the wire as they lie in memory");

MMStream::MMStream() : buffer(MemoryPool::Alloc(DefaultBufferSize)) {}

// The buffer member is declared first, so it already holds the array when length is clamped to its
// size: 10 bytes with a len of 50 give length 10.
MMStream::MMStream(Bytes bytes, int len)
    : buffer(std::move(bytes)), length(std::clamp(len, 0, static_cast<int>(buffer.size()))) {}

MMStream::MMStream(Bytes bytes, int /*len*/, int offset)
    : buffer(std::move(bytes)), read_pos(std::max(offset, 0)), offset(read_pos), readsWholeArray(true) {}

MMStream::MMStream(MMStream&& other) noexcept {
    *this = std::move(other);
}

// Swapping leaves this stream's old array in the source, whose own Dispose releases it later.
MMStream& MMStream::operator=(MMStream&& other) noexcept {
    std::swap(buffer, other.buffer);
    std::swap(length, other.length);
    std::swap(read_pos, other.read_pos);
    std::swap(offset, other.offset);
    std::swap(readsWholeArray, other.readsWholeArray);
    return *this;
}

void MMStream::Dispose() {
    // A pool array is recognised by its size alone. After one call the size is 0, so the
    // destructor's second call recycles nothing.
    if (buffer.size() == DefaultBufferSize) MemoryPool::Recycle(buffer);
    buffer = Bytes();
    length = read_pos = offset = 0;
}

bool MMStream::CheckSize(int size) {
    const bool fits = length + size <= std::ssize(buffer);
    // Past either limit the array no longer grows, but a write that fits in the room left still
    // goes through.
    if (size > MAX_WRITE_BYTES || length > MAX_WRITE_BYTES) {
        Log::Error("MMStream.CheckSize size error size={}  length={}", size, length);
        return fits;
    }
    if (fits) return true;

    Bytes grown = buffer;
    // Adds at least 128 bytes: with 120 of 128 used, a write of 20 grows the array to 256, and one
    // of 300 to 428.
    grown.resize(buffer.size() + static_cast<std::size_t>(std::max(DefaultBufferSize, size)));
    if (buffer.size() == DefaultBufferSize) MemoryPool::Recycle(buffer);
    buffer = std::move(grown);
    return true;
}

void MMStream::Append(const void* data, int size) {
    // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (size == 0 || !CheckSize(size)) return;
    std::memcpy(buffer.data() + length, data, static_cast<std::size_t>(size));
    length += size;
}

void MMStream::WriteBytes(ByteView data) {
    if (data.size() <= MAX_WRITE_BYTES) Append(data.data(), static_cast<int>(data.size()));
}

void MMStream::WriteBytesWithHead(ByteView data) {
    // Checked here as well as in WriteBytes, so that a count never goes out without its body.
    if (data.size() > MAX_WRITE_BYTES) return;
    WriteInt32(static_cast<std::int32_t>(data.size()));
    WriteBytes(data);
}

void MMStream::WriteString(std::string_view text) {
    if (text.size() > MAX_WRITE_BYTES) return;
    // The count includes the closing zero: "hi" becomes 3, 0, 0, 0, 'h', 'i', 0.
    WriteInt32(static_cast<std::int32_t>(text.size()) + 1);
    WriteBytes(BytesOf(text));
    WriteByte(0);
}

void MMStream::WriteDone(int count) {
    length += std::clamp(count, 0, static_cast<int>(buffer.size()) - length);
}

bool MMStream::Readable(int count) const {
    const int end = readsWholeArray ? static_cast<int>(buffer.size()) : length;
    // Comparing with the bytes left, rather than adding count to read_pos, keeps a huge count from
    // overflowing.
    return count >= 0 && count <= end - read_pos;
}

void MMStream::Take(void* data, int size) {
    if (size == 0 || !Readable(size)) return;
    std::memcpy(data, buffer.data() + read_pos, static_cast<std::size_t>(size));
    read_pos += size;
}

std::optional<Bytes> MMStream::ReadBytes(int count) {
    if (count >= MAX_READ_BYTES || !Readable(count)) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(count));
    Take(bytes.data(), count);
    return bytes;
}

std::optional<Bytes> MMStream::ReadBytes() {
    // Without this test a missing count would read as 0 and pass for an empty array. If only the
    // body is missing, the count stays consumed.
    if (!Readable(sizeof(std::int32_t))) return std::nullopt;
    return ReadBytes(ReadInt32());
}

std::string MMStream::ReadString() {
    Bytes bytes = ReadBytes().value_or(Bytes());
    if (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
    return {bytes.begin(), bytes.end()};
}

void MMStream::Skip(int count) {
    if (Readable(count)) read_pos += count;
}

}  // namespace anvil
