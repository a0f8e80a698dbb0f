/*
 * Lays the string out afresh for the current rectangle, both to measure its height and to paint
 * it. A caret or selection is filled in before the glyphs, so they lie on top of it.
 */
#include "engine/widgets/text.h"

#include "engine/render/painter.h"
#include "engine/widgets/text_layout.h"

namespace anvil {
namespace {

constexpr float CARET_WIDTH = 2;
constexpr float SELECTION_OPACITY = 0.3f;

}  // namespace

float Text::NeededHeight() const {
    return TextLayout(text, style, Layout().Area()).Height();
}

void Text::Paint(Painter& painter, const Placement& placement, Color shade) const {
    const TextLayout block(text, style, Layout().Area());
    const Color ink = color * shade;
    if (mark != Mark::None) {
        // The mark goes on the last line; there is one even for an empty text, since the layout
        // adds it.
        const Vector2 start = block.LineStart(block.lines.size() - 1);
        const float width = block.lines.back().width;
        // For a `style.size` of 20 the mark reaches from 4 units below the baseline to 18 above.
        const float bottom = start.y - style.size * 0.2f;
        const float height = style.size * 1.1f;
        if (mark == Mark::Caret) {
            painter.Fill(placement.ToScreen(Rect{start.x + width + 1, bottom, CARET_WIDTH, height}), ink);
        } else {
            painter.Fill(placement.ToScreen(Rect{start.x, bottom, width, height}), ink.WithAlpha(SELECTION_OPACITY));
        }
    }
    block.Paint(painter, placement, ink);
}

}  // namespace anvil
