/*
 * Encrypts and decrypts byte strings with XXTEA. Both directions turn key and data into 32-bit
 * words, run cycles that change each word in place by a mix of its two ring neighbours, the
 * cycle's sum and one key word, and turn the result back into bytes. Decrypt undoes Encrypt's
 * steps in exact reverse, so the two must change together.
 */
#include "net/gateway/xxtea.h"

namespace anvil::Xxtea {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t DELTA = 0x9E3779B9;
constexpr std::size_t WORD_BYTES = 4;
constexpr std::size_t KEY_WORDS = 4;

Words ToWords(ByteView bytes) {
    Words words((bytes.size() + WORD_BYTES - 1) / WORD_BYTES);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / WORD_BYTES] |= std::uint32_t{bytes[i]} << (i % WORD_BYTES * 8);
    return words;
}

Bytes ToBytes(const Words& words, std::size_t length) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(words[i / WORD_BYTES] >> (i % WORD_BYTES * 8));
    return bytes;
}

Words KeyWords(ByteView key) {
    Words words = ToWords(key);
    words.resize(KEY_WORDS);
    return words;
}

// Short data gets more cycles: 3 words take 6 + 52 / 3 = 23, and more than 52 words take 6. The
// list must not be empty, or this divides by zero; both callers return early on empty input.
std::uint32_t Cycles(const Words& words) {
    return static_cast<std::uint32_t>(6 + 52 / words.size());
}

/// What a cycle adds to the word at `index`, from its two neighbours in the ring.
std::uint32_t Mix(const Words& words, std::size_t index, std::uint32_t sum, const Words& key) {
    const std::uint32_t before = words[(index == 0 ? words.size() : index) - 1];
    const std::uint32_t after = words[index + 1 == words.size() ? 0 : index + 1];
    const std::uint32_t keyWord = key[(index ^ (sum >> 2)) % KEY_WORDS];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^ ((sum ^ after) + (keyWord ^ before));
}

}  // namespace

Bytes Encrypt(ByteView plaintext, ByteView key) {
    if (plaintext.empty()) return {};

    const Words keyWords = KeyWords(key);
    Words words = ToWords(plaintext);
    words.push_back(static_cast<std::uint32_t>(plaintext.size()));
    for (std::uint32_t cycle = 1; cycle <= Cycles(words); ++cycle) {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] += Mix(words, i, cycle * DELTA, keyWords);
    }
    return ToBytes(words, words.size() * WORD_BYTES);
}

std::optional<Bytes> Decrypt(ByteView ciphertext, ByteView key) {
    if (ciphertext.empty()) return Bytes();

    const Words keyWords = KeyWords(key);
    Words words = ToWords(ciphertext);
    // A lone word has no neighbours to be mixed with.
    for (std::uint32_t cycle = words.size() > 1 ? Cycles(words) : 0; cycle > 0; --cycle) {
        // Backwards, so that each word's neighbours hold the values they had when Encrypt changed
        // it.
        for (std::size_t i = words.size(); i-- > 0;) words[i] -= Mix(words, i, cycle * DELTA, keyWords);
    }

    const std::size_t length = words.back();
    const std::size_t room = (words.size() - 1) * WORD_BYTES;
    // The length must end within the last data word: 3 words leave a room of 8, and only 5 to 8
    // pass. Adding on the left avoids room - WORD_BYTES, which would wrap round when a lone word
    // leaves a room of 0.
    if (length > room || length + WORD_BYTES <= room) return std::nullopt;
    return ToBytes(words, length);
}

}  // namespace anvil::Xxtea
