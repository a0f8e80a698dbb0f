#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text.h"

namespace anvil {

/// A text broken into lines for a rectangle. Internal to the widgets.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    TextLayout(std::string_view text, const TextStyle& style, const Rect& area);

    /// The left end of a line's baseline.
    Vector2 LineStart(std::size_t line) const;
    float Height() const;
    void Paint(Painter& painter, const Placement& placement, Color color) const;

    /// As asked for, but for the size, which is the one that fits.
    TextStyle style;
    Rect area;
    std::vector<Line> lines;

private:
    void BreakLines(std::u32string_view characters);
    bool Fits() const;
    float Advance(char32_t character) const;
    void AddLine(std::u32string_view characters);
    void PaintGlyphs(Painter& painter, const Placement& placement, Color color, Vector2 pixelOffset) const;
};

}  // namespace anvil
