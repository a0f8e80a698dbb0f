/*
 * Finds one typeface through fontconfig, renders its glyphs into atlas pages with FreeType, and
 * converts text between UTF-8 and code points. Find rounds size and shift to steps, packs them
 * into a key, and renders only when that key is new. Advance works apart from the atlas, as a
 * share of the text size, so measuring text renders nothing. Without the typeface, Face gives null
 * and Find returns empty glyphs.
 */
#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/texture.h"

namespace anvil {
namespace {

constexpr char FAMILY[] = "WenQuanYi Micro Hei";
constexpr char PACKAGE[] = "fonts-wqy-microhei";

constexpr int PAGE_SIDE = 1024;
constexpr float MAX_PIXEL_SIZE = 400;
/// Sizes and shifts are rounded to this part of a pixel, to keep the atlas small.
constexpr int STEPS_PER_PIXEL = 4;
// FreeType counts 64 units to a pixel, so a quarter pixel is 16.
constexpr int FREETYPE_UNITS_PER_STEP = 64 / STEPS_PER_PIXEL;
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2e80;
/// White, so that the glyphs' edges blend to no other colour.
constexpr Pixel BLANK{255, 255, 255, 0};

/// The typeface has one weight. Bold thickens it by this share of the size; less where the strokes stand close.
float Thickening(char32_t character, bool bold) {
    // At 40 pixels, bold adds 2 pixels to a Latin letter and 1 to a Chinese character.
    return !bold ? 0 : character < FIRST_WIDE_CHARACTER ? 0.05f : 0.025f;
}

class Typeface {
public:
    Typeface() {
        FcConfig* config = FcInitLoadConfigAndFonts();
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, FAMILY, nullptr);
        FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* fonts = FcFontList(config, pattern, wanted);
        FcChar8* file = nullptr;
        // One font file may hold several faces; the index picks the one that matched.
        int index = 0;
        if (fonts && fonts->nfont > 0) {
            FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file);
            FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &index);
        }
        // The chain stops at the first failure, which leaves face null for the other functions to
        // test.
        if (!file || FT_Init_FreeType(&library) || FT_New_Face(library, reinterpret_cast<char*>(file), index, &face))
            Log::Error("The font \"{}\" is missing: install the package {}", FAMILY, PACKAGE);
        // The file name belongs to this set, so the set must outlive the opening of the face.
        if (fonts) FcFontSetDestroy(fonts);
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    }
    // FreeType closes a library's faces along with it.
    ~Typeface() { FT_Done_FreeType(library); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FT_Face Face() {
    // Loaded on first use and only once, so a missing font is also reported only once.
    static const Typeface typeface;
    return typeface.face;
}

/// Glyphs side by side on shelves. A full page is left to whatever still draws with it, and a new one begins.
struct Atlas {
    TexturePtr page;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    std::unordered_map<std::uint64_t, Font::Glyph> glyphs;
} atlas;

Font::Glyph Store(const FT_GlyphSlotRec& rendered) {
    const FT_Bitmap& ink = rendered.bitmap;
    // With a blank pixel all round, for the filtering of turned and slanted text.
    const int width = static_cast<int>(ink.width) + 2;
    const int height = static_cast<int>(ink.rows) + 2;
    if (atlas.x + width > PAGE_SIDE) {
        atlas.x = 0;
        // The next shelf starts above the tallest glyph of the last one, and its own height starts
        // again from 0.
        atlas.y += std::exchange(atlas.shelfHeight, 0);
    }
    // The known glyphs are forgotten together with the full page, so the new page starts with an
    // empty table and a free corner at (0, 0).
    if (atlas.y + height > PAGE_SIDE) atlas = {};
    if (!atlas.page) atlas.page = MakeTexture(Bitmap(PAGE_SIDE, PAGE_SIDE, BLANK));

    Bitmap& pixels = atlas.page->EditPixels();
    for (int row = 0; row < height - 2; ++row)
        for (int column = 0; column < width - 2; ++column)
            pixels.At(atlas.x + 1 + column, atlas.y + height - 2 - row).a = ink.buffer[row * ink.pitch + column];

    const Vector2 size(width, height);
    // The corner is measured from the pen on the baseline and includes the blank border. Ink that
    // rises 8 pixels and has 10 rows reaches 2 below the baseline, so the corner lies at 8 + 1 -
    // 12 = -3.
    const Vector2 corner(rendered.bitmap_left - 1, rendered.bitmap_top + 1 - height);
    const Vector2 stored(atlas.x, atlas.y);
    atlas.x += width;
    atlas.shelfHeight = std::max(atlas.shelfHeight, height);
    return {atlas.page, Rect::Between(corner, corner + size),
            Rect::Between(stored / PAGE_SIDE, (stored + size) / PAGE_SIDE)};
}

Font::Glyph Rasterise(char32_t character, int sizeSteps, bool bold, int shiftSteps) {
    const FT_Face face = Face();
    const int size = sizeSteps * FREETYPE_UNITS_PER_STEP;
    // With a resolution of 0 FreeType assumes 72 dots an inch, where a point is a pixel. Text of
    // 20 pixels is 80 steps, or 1280 units.
    if (!face || FT_Set_Char_Size(face, 0, size, 0, 0)) return {};
    // Light hinting fits a glyph to the pixel rows only, so widths stay as they were measured.
    if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
    // For a bold Latin letter at 1280 units this is 64, one pixel in width and half of that in
    // height.
    const int thickening = RoundToInt(Thickening(character, bold) * size);
    FT_Outline_EmboldenXY(&face->glyph->outline, thickening, thickening / 2);
    // The outline is moved before rendering, so the smoothed edges fit the fraction of a pixel.
    FT_Outline_Translate(&face->glyph->outline, shiftSteps * FREETYPE_UNITS_PER_STEP, 0);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) ? Font::Glyph() : Store(*face->glyph);
}

}  // namespace

float Font::Advance(char32_t character, bool bold) {
    static std::unordered_map<char32_t, float> advances;
    // A new entry starts at 0, so a character that cannot be measured keeps that width and is not
    // tried again.
    const auto [entry, isNew] = advances.try_emplace(character);
    FT_Fixed units = 0;
    if (isNew && Face() && !FT_Get_Advance(Face(), FT_Get_Char_Index(Face(), character), FT_LOAD_NO_SCALE, &units))
        entry->second = static_cast<float>(units) / Face()->units_per_EM;
    // Added outside the table, so one entry serves both regular and bold.
    return entry->second + Thickening(character, bold);
}

// The reference holds only until the atlas is emptied, which a later call may do when the page is
// full. Copy the glyph to keep it longer.
const Font::Glyph& Font::Find(char32_t character, float pixelSize, bool bold, float shift) {
    const int sizeSteps = RoundToInt(Clamp(pixelSize, 1, MAX_PIXEL_SIZE) * STEPS_PER_PIXEL);
    // Chinese stands in even cells, where a shift would only blur it.
    const int shiftSteps =
        character >= FIRST_WIDE_CHARACTER ? 0 : std::clamp(FloorToInt(shift * STEPS_PER_PIXEL), 0, STEPS_PER_PIXEL - 1);
    // The character fills the upper 32 bits. The largest size and shift give (1600 * 4 + 3) * 2 +
    // 1 = 12807, far from reaching it.
    const std::uint64_t key = std::uint64_t{character} << 32 | (sizeSteps * STEPS_PER_PIXEL + shiftSteps) << 1 | bold;
    if (const auto known = atlas.glyphs.find(key); known != atlas.glyphs.end()) return known->second;
    // Rendered before the table is touched, because Store may replace the whole atlas, table
    // included.
    Glyph glyph = Rasterise(character, sizeSteps, bold, shiftSteps);
    return atlas.glyphs[key] = std::move(glyph);
}

bool Font::HasGlyph(char32_t character) {
    return Face() && FT_Get_Char_Index(Face(), character) != 0;
}

void Font::ClearGlyphs() {
    atlas = {};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        FcChar32 character = 0;
        // The length is zero or negative for malformed or truncated bytes. Each such byte yields
        // one replacement character and is skipped alone, so the loop always advances and picks up
        // again at the next good character.
        const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                        static_cast<int>(std::min<std::size_t>(text.size(), FC_UTF8_MAX_LEN)));
        characters += length > 0 ? static_cast<char32_t>(character) : U'\ufffd';
        text.remove_prefix(std::max(length, 1));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        FcChar8 bytes[FC_UTF8_MAX_LEN];
        // The buffer is filled while the arguments are evaluated, before append reads it.
        text.append(reinterpret_cast<const char*>(bytes), FcUcs4ToUtf8(character, bytes));
    }
    return text;
}

}  // namespace anvil
