/*
 * Converts pictures between PNG or JPEG bytes and a Bitmap, through the stb libraries. Decode
 * checks the length, the signature and the stated dimensions before it lets the decoder unpack any
 * pixels. Encoding gathers stb's output in a string, which SavePng writes out. Decoding and
 * encoding both pass through Flipped, because a Bitmap begins with its bottom row.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace anvil {
namespace {

constexpr int CHANNELS = 4;
constexpr int MAX_DECODED_SIDE = 4096;
// Small enough for the int in which stb takes its lengths.
constexpr std::size_t MAX_ENCODED_BYTES = 64 << 20;

std::uint8_t ToByte(float share) {
    // NaN fails the comparison and becomes 0, so lround never sees it. A share of 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<std::uint8_t>(std::lround((share > 0 ? Min(share, 1) : 0) * 255));
}

/// Picture files hold the top row first.
Bitmap Flipped(Bitmap bitmap) {
    // The middle row of an odd height stays in place: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        Pixel* row = &bitmap.At(0, y);
        std::swap_ranges(row, row + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    return bitmap;
}

// stb may call this many times for one picture, so it appends.
void AppendBytes(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

/// The decoder knows more formats than we want to expose to downloaded bytes, and takes half a JPEG for a whole one.
bool LooksLikeAWholePicture(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return true;
    // The end marker must follow the last scan. An embedded thumbnail has an end marker of its
    // own, which a search from the start would accept.
    const std::size_t lastScan = bytes.rfind("\xff\xda");
    return bytes.starts_with("\xff\xd8") && lastScan != bytes.npos && bytes.find("\xff\xd9", lastScan) != bytes.npos;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return Color(r, g, b, a) * (1.0f / 255);
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.size() > MAX_ENCODED_BYTES || !LooksLikeAWholePicture(bytes)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads only the header, so an oversized picture is refused before memory is taken for its
    // pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_DECODED_SIDE) return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(width, height);
    // Relies on Pixel being exactly four bytes in the order r, g, b, a, as stb delivers them.
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * CHANNELS);
    return Flipped(std::move(bitmap));
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (!pixels.empty()) {
        stbi_write_png_to_func(AppendBytes, &bytes, width, height, CHANNELS, Flipped(*this).pixels.data(), 0);
    }
    return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string bytes;
    if (!pixels.empty()) {
        // JPEG has no alpha, so stb leaves that channel out.
        stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, CHANNELS, Flipped(*this).pixels.data(), quality);
    }
    return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closing flushes the last bytes, so the test below also catches a disk that fills up at the
    // end.
    file.close();
    if (bytes.empty() || !file) throw std::runtime_error("Cannot write the picture " + path);
}

}  // namespace anvil
