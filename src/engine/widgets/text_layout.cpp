/*
 * Breaks decoded text into lines, looks for a size at which they fit, and paints them glyph by
 * glyph. The constructor does all the measuring; `LineStart`, `Height` and the painting then rely
 * on its `lines` and on the size left in `style`. A shadow is a first pass of the same glyphs,
 * moved by whole pixels and covered by the second.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>

#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/widgets/canvas.h"

namespace anvil {
namespace {

/// Shares of the text's size.
constexpr float LINE_HEIGHT = 1.4f;
constexpr float MIDDLE_TO_BASELINE = 0.36f;
constexpr float ITALIC_SHEAR = 0.2f;

constexpr float SMALLEST_SIZE = 10;
constexpr float SHADOW_OPACITY = 0.7f;
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2e80;

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST = U"，。、；：？！）》”…,.;:?!)";
    // Comes before the test for wide characters, which would otherwise let a closing mark begin a
    // line.
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos) return false;
    return before == ' ' || before >= FIRST_WIDE_CHARACTER || after >= FIRST_WIDE_CHARACTER;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& wanted, const Rect& area) : style(wanted), area(area) {
    const std::u32string characters = DecodeUtf8(text);
    BreakLines(characters);
    // Breaks depend on the size, so each step breaks the text anew. From 22 it takes at most
    // twelve steps to 10, where the loop ends even if the text still overflows.
    while (style.shrinkToFit && style.size > SMALLEST_SIZE && !Fits()) {
        --style.size;
        BreakLines(characters);
    }
}

Vector2 TextLayout::LineStart(std::size_t line) const {
    // Relies on the order of `TextAlign`, three columns to a row: `Right` is 5, so column 2 and
    // row 1, the right edge at middle height.
    const int column = static_cast<int>(style.align) % 3, row = static_cast<int>(style.align) / 3;
    const float across = static_cast<float>(column) * 0.5f;
    const float down = static_cast<float>(row) * 0.5f;
    const float top = area.Max().y - (area.height - Height()) * down;
    return {area.x + (area.width - lines[line].width) * across,
            top - style.size * (line * LINE_HEIGHT + 0.5f + MIDDLE_TO_BASELINE)};
}

float TextLayout::Height() const {
    // The first line counts as one size and later ones as 1.4: three lines at size 20 take 76.
    return style.size * (1 + (lines.size() - 1) * LINE_HEIGHT);
}

void TextLayout::Paint(Painter& painter, const Placement& placement, Color color) const {
    if (color.a <= 0) return;
    if (style.shadow) {
        const float pixels = Max(1, std::round(Canvas::ScaleFactor()));
        PaintGlyphs(painter, placement, Color::BLACK.WithAlpha(Min(color.a, 1) * SHADOW_OPACITY), {pixels, -pixels});
    }
    PaintGlyphs(painter, placement, color, {});
}

void TextLayout::BreakLines(std::u32string_view characters) {
    lines.clear();
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        if (index > start && MayBreakBetween(characters[index - 1], character)) lastBreak = index;
        width += Advance(character);
        // Asking for `index > start` puts at least one character on each line, so the loop
        // advances even in a rectangle narrower than a glyph. A space may hang over the edge, as
        // `AddLine` trims it.
        const bool overflows = style.wrap && width > area.width && index > start && character != ' ';
        if (character != '\n' && !overflows) continue;

        // A word with no break since `start` is cut where it overflows.
        const std::size_t end = character != '\n' && lastBreak > start ? lastBreak : index;
        AddLine(characters.substr(start, end - start));
        start = character == '\n' ? end + 1 : end;
        // Goes back so that the loop's increment lands on `start` and measures the carried
        // characters again. If four equal letters fit, "ab cd" overflows at index 4, yields "ab"
        // and resumes at 3.
        index = start - 1;
        width = 0;
    }
    // Also runs for an empty text, so `lines` is never empty and `lines.size() - 1` cannot wrap
    // round.
    AddLine(characters.substr(start));
}

bool TextLayout::Fits() const {
    const auto tooWide = [&](const Line& line) { return line.width > area.width; };
    // The height of a single line is not held against it; only its width can make it shrink.
    return (lines.size() == 1 || Height() <= area.height) && std::ranges::none_of(lines, tooWide);
}

float TextLayout::Advance(char32_t character) const {
    return character < ' ' ? 0 : Font::Advance(character, style.bold) * style.size + style.tracking;
}

void TextLayout::AddLine(std::u32string_view characters) {
    while (style.wrap && characters.ends_with(' ')) characters.remove_suffix(1);
    // `Advance` adds tracking after each letter; this takes back the last, so three letters with a
    // tracking of 2 gain 4.
    float width = characters.empty() ? 0 : -style.tracking;
    for (const char32_t character : characters) width += Advance(character);
    lines.push_back({std::u32string(characters), width});
}

void TextLayout::PaintGlyphs(Painter& painter, const Placement& placement, Color color, Vector2 pixelOffset) const {
    const float pixelsPerUnit = Canvas::ScaleFactor();
    // Glyphs are requested at the canvas scale already, so it is divided out here, leaving the
    // widget's own rotation and scale.
    const Vector2 right = placement.xAxis / pixelsPerUnit;
    const Vector2 up = placement.yAxis / pixelsPerUnit + right * (style.italic ? ITALIC_SHEAR : 0);
    const Pixel ink = Pixel::From(color);

    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vector2 pen = LineStart(line);
        for (const char32_t character : lines[line].characters) {
            const Vector2 exact = placement.ToScreen(pen) + pixelOffset;
            pen.x += Advance(character);
            if (character <= ' ') continue;

            // Glyphs stand on whole pixels, or they would blur; the rest of the way is drawn into the glyph.
            const Vector2 origin(std::floor(exact.x), std::round(exact.y));
            // Rounding down keeps the passed fraction from going negative: 10.3 puts the origin at
            // 10 and hands on 0.3.
            const Font::Glyph& glyph =
                Font::Find(character, style.size * pixelsPerUnit, style.bold, exact.x - origin.x);
            const auto corner = [&](Vector2 share) {
                const Vector2 offset = glyph.area.Min() + Scale(glyph.area.Size(), share);
                return PaintVertex{origin + right * offset.x + up * offset.y,
                                   glyph.uv.Min() + Scale(glyph.uv.Size(), share), ink};
            };
            painter.Quad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, glyph.page);
        }
    }
}

}  // namespace anvil
