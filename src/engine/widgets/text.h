#pragma once

#include <string>

#include "engine/widgets/widget.h"

namespace anvil {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text looks, but for its colour. Lengths are canvas units.
struct TextStyle {
    float size = 22;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool italic = false;
    /// Extra room between letters.
    float tracking = 0;
    /// Breaks lines at the rectangle's edge: between words, or anywhere in Chinese. '\n' always breaks.
    bool wrap = false;
    /// Takes a smaller size when the text would not fit its rectangle.
    bool shrinkToFit = true;
    /// A dark edge, which keeps the text readable over the battle.
    bool shadow = false;
};

/// Shows UTF-8 text. Its glyphs are made for the screen's own pixels, so it is crisp at every window size.
class Text : public Graphic {
public:
    /// What an input field shows of its state.
    enum class Mark { None, Caret, Selected };

    std::string text;
    TextStyle style;
    Mark mark = Mark::None;

    /// The height that the text takes at its rectangle's width.
    float NeededHeight() const;

    void Paint(Painter& painter, const Placement& placement, Color shade) const override;
};

}  // namespace anvil
