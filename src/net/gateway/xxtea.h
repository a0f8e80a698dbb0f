#pragma once

#include <optional>

#include "net/bytes.h"

/// The gateway's block cipher. The plaintext is packed into little-endian words, followed by one
/// that holds its length. The key is the first 16 bytes of `key`, zero-filled. Nothing stays nothing.
namespace anvil::Xxtea {

Bytes Encrypt(ByteView plaintext, ByteView key);
/// Nothing when the length word does not fit: the data is damaged, or was made with another key.
std::optional<Bytes> Decrypt(ByteView ciphertext, ByteView key);

}  // namespace anvil::Xxtea
