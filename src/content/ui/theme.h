#pragma once

#include "engine/math/color.h"
#include "engine/widgets/text.h"

/// The look that all screens share: dark slate plates with cut corners, white lettering, and amber for the one thing to
/// do next.
namespace anvil::theme {

inline constexpr Color ACCENT = Color::Hex(0xffb627);
inline constexpr Color ACCENT_DEEP = Color::Hex(0xf08c14);
inline constexpr Color ON_ACCENT = Color::Hex(0x1d1606);
inline constexpr Color BLUE = Color::Hex(0x3d94f6);
inline constexpr Color RED = Color::Hex(0xee4b42);

inline constexpr Color TEXT = Color::Hex(0xf2f5f7);
inline constexpr Color TEXT_DIM = Color::Hex(0xa3b1bd);

inline constexpr Color BACKGROUND = Color::Hex(0x0b1117);
/// Laid over whatever a modal screen covers.
inline constexpr Color VEIL = BACKGROUND.WithAlpha(0.72f);
inline constexpr Color PANEL = Color::Hex(0x131c25, 0.94f);
/// The face of a button, and the well of an input field or a list.
inline constexpr Color RAISED = Color::Hex(0x2b3a48);
inline constexpr Color SUNKEN = Color::Hex(0x080c11, 0.75f);
/// Behind controls and figures that lie over the battle.
inline constexpr Color GLASS = BACKGROUND.WithAlpha(0.42f);
inline constexpr Color LINE = Color::WHITE.WithAlpha(0.14f);

inline constexpr float PANEL_BEVEL = 12;
inline constexpr float CONTROL_BEVEL = 6;
/// The least height of anything that a finger must hit.
inline constexpr float FINGER = 56;
/// Kept free along the screen's edges.
inline constexpr float MARGIN = 28;

inline constexpr TextStyle TITLE{.size = 32, .align = TextAlign::Left, .bold = true, .tracking = 1};
inline constexpr TextStyle HEADING{.size = 24, .align = TextAlign::Left, .bold = true, .tracking = 0.5f};
inline constexpr TextStyle BUTTON{.size = 23, .bold = true, .tracking = 0.5f};
inline constexpr TextStyle BODY{.size = 20, .align = TextAlign::Left};
inline constexpr TextStyle PARAGRAPH{.size = 20, .align = TextAlign::TopLeft, .wrap = true};
inline constexpr TextStyle CAPTION{.size = 16, .align = TextAlign::Left, .tracking = 0.5f};
/// Figures over the battle.
inline constexpr TextStyle READOUT{.size = 28, .bold = true, .shadow = true};

constexpr TextStyle Sized(TextStyle style, float size) {
    style.size = size;
    return style;
}

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
    style.align = align;
    return style;
}

}  // namespace anvil::theme
