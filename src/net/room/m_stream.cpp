/*
 * Writes and reads typed fields in one byte buffer, and stocks spare MsgStream objects. Writes go
 * through `Append` and reads through `Take`, which share one position: a write moves it to the
 * end, so only a stream made from received bytes has something to read.
 */
#include "net/room/m_stream.h"

#include <stdexcept>

#include "engine/platform/log.h"

namespace anvil {
namespace {

constexpr std::size_t INITIAL_CAPACITY = 1000;
constexpr std::size_t MAX_LENGTH = 3999;
constexpr int PREALLOCATED_MESSAGES = 30;

constexpr int LEB128_BITS = 7;
constexpr std::uint8_t LEB128_MORE = 0x80;

}  // namespace

MStream::MStream(MsgType type) : Type(type) {
    content.reserve(INITIAL_CAPACITY);
    Write(static_cast<std::uint8_t>(type));
    if (type == MsgType::CUSTOM_CMD) Log::Error(" can not************************ ");
}

// Skips the first byte and takes the second as the type; a payload of fewer than two bytes throws.
MStream::MStream(Bytes bytes) : content(std::move(bytes)) {
    Take(1);
    Type = static_cast<MsgType>(Byte());
}

MStream& MStream::Write(const anvil::Quaternion& value) {
    return Write(value.x).Write(value.y).Write(value.z).Write(value.w);
}

MStream& MStream::Write(const std::string& text) {
    std::size_t count = text.size();
    // Seven bits a byte, lowest first: a length of 300 is written as 0xAC, 0x02.
    for (; count >= LEB128_MORE; count >>= LEB128_BITS) Write(static_cast<std::uint8_t>(count | LEB128_MORE));
    return Write(static_cast<std::uint8_t>(count)).Append(BytesOf(text));
}

MStream& MStream::Write(const MMStream& stream) {
    return Write(stream.Length()).Append(ByteView(stream.buffer).first(static_cast<std::size_t>(stream.Length())));
}

std::string MStream::String() {
    std::size_t count = 0;
    // Allows five bytes, at shifts 0 to 28. 0xAC, 0x02 gives 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 32; shift += LEB128_BITS) {
        const std::uint8_t part = Byte();
        count |= static_cast<std::size_t>(part & ~LEB128_MORE) << shift;
        if (!(part & LEB128_MORE)) return std::string(TextOf(Take(count)));
    }
    throw std::out_of_range("a text's length does not end");
}

std::optional<Bytes> MStream::ToArray() const {
    if (content.size() <= MAX_LENGTH) return content;
    Log::Error("Msg invalid buffer length");
    return std::nullopt;
}

void MStream::Release() {
    content = Bytes();
    // Must go back with the content, or the subtraction in `Take` would wrap.
    position = 0;
}

MStream& MStream::Append(ByteView bytes) {
    for (const std::uint8_t byte : bytes) content.push_back(byte);
    position = content.size();
    return *this;
}

ByteView MStream::Take(std::size_t count) {
    // Compared with what is left, as `position + count` could overflow. The view returned points
    // into `content`, so a later write may invalidate it.
    if (count > content.size() - position) throw std::out_of_range("read past the end of a message");
    position += count;
    return ByteView(content).subspan(position - count, count);
}

void MsgStreamPool::PreAlloc() {
    for (int i = 0; i < PREALLOCATED_MESSAGES; ++i) spare.push_back(std::make_unique<MsgStream>());
}

std::unique_ptr<MsgStream> MsgStreamPool::Alloc() {
    if (spare.empty()) return std::make_unique<MsgStream>();
    std::unique_ptr<MsgStream> msg = std::move(spare.front());
    spare.pop_front();
    return msg;
}

}  // namespace anvil
