#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/shapes.h"

namespace anvil {

class Texture;

/// The game's one typeface, with Latin and Chinese, found among the system's fonts on first use. When it is missing,
/// one error line names its package and texts stay blank. Needs no graphics context. Game thread only.
namespace Font {

struct Glyph {
    /// The atlas page that holds it.
    std::shared_ptr<Texture> page;
    /// In pixels from the pen's position on the baseline.
    Rect area;
    Rect uv;
};

/// How far the pen moves, as a share of the text's size.
float Advance(char32_t character, bool bold);
/// Drawn `shift` of a pixel (0 to 1) right of the pen. The answer holds until the next call.
const Glyph& Find(char32_t character, float pixelSize, bool bold, float shift = 0);
bool HasGlyph(char32_t character);

/// Lets go of the atlas.
void ClearGlyphs();

}  // namespace Font

/// A byte that belongs to no character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace anvil
