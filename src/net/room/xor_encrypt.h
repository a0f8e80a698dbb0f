#pragma once

#include <cstdint>
#include <span>

#include "engine/platform/operator_settings.h"

/// The scrambling of battle payloads, in place. It keeps casual eyes off the wire; it is no cipher.
namespace anvil::XOREncrypt {

using Key = OperatorSettings::ScrambleKey;

void Scramble(std::span<std::uint8_t> payload, const Key& key);
void Unscramble(std::span<std::uint8_t> payload, const Key& key);

/// The bytes from `offset` up to index `size`, with the client's key for sending and for receiving.
void Encrypt(std::span<std::uint8_t> data, int size, int offset = 0);
void Decrypt(std::span<std::uint8_t> data, int size, int offset = 0);

}  // namespace anvil::XOREncrypt
