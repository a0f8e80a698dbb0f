/*
 * Scrambles bytes in place, each by a rotation and an XOR that depend on its position, and undoes
 * it in reverse. Sending and receiving use separate keys.
 */
#include "net/room/xor_encrypt.h"

#include <bit>

namespace anvil::XOREncrypt {
namespace {

int Rotation(std::size_t index) {
    // The result runs from 1 to 7 and repeats: index 0 gives 1, 6 gives 7, 7 gives 1 again. A
    // rotation by 0 or 8 would leave the byte unchanged.
    constexpr std::size_t PERIOD = 7;
    return static_cast<int>(index % PERIOD) + 1;
}

std::span<std::uint8_t> Range(std::span<std::uint8_t> data, int size, int offset) {
    // Bounds that do not fit give an empty span, so nothing is changed. Size 8 with offset 2 gives
    // the six bytes 2 to 7.
    if (offset < 0 || offset >= size || size > std::ssize(data)) return {};
    return data.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size - offset));
}

}  // namespace

void Scramble(std::span<std::uint8_t> payload, const Key& key) {
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // Positions count from the start of the range, so both ends must agree on the offset.
        payload[i] = std::rotl(payload[i], Rotation(i)) ^ key[i % key.size()];
    }
}

void Unscramble(std::span<std::uint8_t> payload, const Key& key) {
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // The XOR comes off first, as it went on last. It yields an int, and rotr takes only
        // unsigned types, hence the cast.
        payload[i] = std::rotr(static_cast<std::uint8_t>(payload[i] ^ key[i % key.size()]), Rotation(i));
    }
}

void Encrypt(std::span<std::uint8_t> data, int size, int offset) {
    Scramble(Range(data, size, offset), OperatorSettings::Current().roomSendKey);
}

void Decrypt(std::span<std::uint8_t> data, int size, int offset) {
    Unscramble(Range(data, size, offset), OperatorSettings::Current().roomReceiveKey);
}

}  // namespace anvil::XOREncrypt
