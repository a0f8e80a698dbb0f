/*
 * Collects immediate-mode calls and paints them later, in the order they were made. Each call
 * turns its rectangle from y down within the group to y up on the screen, and stores it with the
 * group's rectangle as its clip, so painting needs no open groups. Buttons are tested against the
 * pointers during the call itself. A frame must begin before its calls, as that drops the old
 * items and any group left open.
 */
#include "engine/widgets/gui.h"

#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/painter.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text_layout.h"

namespace anvil::Gui {
namespace {

/// One call, kept until it is known whether the frame is drawn. Its rectangles have y up.
struct Item {
    Rect area;
    Rect clip;
    GuiStyle style;
    // None paints no background, only the text.
    std::optional<Color> fill;
    std::string text;
};

std::vector<Item> items;
/// The open groups, on the screen with y up.
std::vector<Rect> groups;

Rect CurrentGroup() {
    return groups.empty() ? WholeScreen() : groups.back();
}

Rect OnScreen(const Rect& area) {
    const Rect group = CurrentGroup();
    // On a screen 600 high without a group, y = 10 and height 20 give 600 - 10 - 20 = 570, the
    // bottom edge with y up.
    return {group.x + area.x, group.Max().y - area.y - area.height, area.width, area.height};
}

/// In nine pieces, so that the frame keeps its width.
void PaintBackground(Painter& painter, const Item& item) {
    const TexturePtr& texture = item.style.background;
    // Without a texture the border is 0, so the middle piece alone covers the area and the empty
    // ones are skipped.
    const float border = texture ? item.style.border : 0;
    // The border as a share of the texture: 8 pixels of 32 give 0.25, so the cuts lie at 0, 0.25,
    // 0.75 and 1.
    const Vector2 edge = texture ? Vector2(border / texture->Width(), border / texture->Height()) : Vector2();
    const Vector2 inset = Vector2::ONE * border;
    const Vector2 points[] = {item.area.Min(), item.area.Min() + inset, item.area.Max() - inset, item.area.Max()};
    const Vector2 uvs[] = {Vector2::ZERO, edge, Vector2::ONE - edge, Vector2::ONE};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto piece = [&](const Vector2(&cuts)[4]) {
                return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            };
            const Rect area = piece(points);
            if (area.width > 0 && area.height > 0) painter.Fill(area, *item.fill, texture, piece(uvs));
        }
    }
}

void PaintText(Painter& painter, const Item& item) {
    // Texts are laid out in canvas units.
    const float scale = Canvas::ScaleFactor();
    // The placement below multiplies by the scale again, so a size of 16 stays 16 pixels: at scale
    // 2 it is 8 units of 2 pixels.
    const TextStyle style{.size = item.style.fontSize / scale, .align = item.style.align, .bold = item.style.bold};
    TextLayout(item.text, style, Rect::Between({}, item.area.Size() / scale))
        .Paint(painter, {item.area.Min(), Vector2::RIGHT * scale, Vector2::UP * scale}, item.style.textColor);
}

}  // namespace

Rect WholeScreen() {
    return Rect::Between({}, Vector2(Screen::Width(), Screen::Height()));
}

void DrawTexture(const Rect& area, const TexturePtr& texture, Color color) {
    if (color.a > 0) items.push_back({OnScreen(area), CurrentGroup(), {.background = texture}, color, {}});
}

void Label(const Rect& area, const std::string& text, const GuiStyle& style) {
    const auto fill = style.background ? std::optional(Color::WHITE) : std::nullopt;
    items.push_back({OnScreen(area), CurrentGroup(), style, fill, text});
}

bool Button(const Rect& area, const std::string& text, const GuiStyle& style) {
    Label(area, text, style);
    // The label is stored whatever the answer. Testing the group as well keeps a part that is cut
    // off from reacting.
    return std::ranges::any_of(Input::Pointers(), [&](const PointerInput& pointer) {
        return pointer.phase == PointerInput::Phase::Down && OnScreen(area).Contains(pointer.position) &&
               CurrentGroup().Contains(pointer.position);
    });
}

void BeginGroup(const Rect& area) {
    // Converted before it is pushed, so a nested group counts from the corner of the one around
    // it.
    groups.push_back(OnScreen(area));
}

void EndGroup() {
    // A surplus call is ignored.
    if (!groups.empty()) groups.pop_back();
}

void BeginFrame() {
    items.clear();
    groups.clear();
}

void Paint(Painter& painter) {
    for (const Item& item : items) {
        painter.PushClip(item.clip);
        if (item.fill) PaintBackground(painter, item);
        if (!item.text.empty()) PaintText(painter, item);
        painter.PopClip();
    }
}

}  // namespace anvil::Gui
