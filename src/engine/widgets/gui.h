#pragma once

#include <memory>
#include <string>

#include "engine/widgets/text.h"

namespace anvil {

class Texture;

struct GuiStyle {
    /// Stretched over the rectangle, but for a frame of `border` pixels that keeps its size.
    std::shared_ptr<Texture> background;
    float border = 0;
    Color textColor = Color::WHITE;
    float fontSize = 16;
    bool bold = false;
    TextAlign align = TextAlign::Center;
};

/// Immediate-mode drawing for `Component::OnGui`: each call shows for the current frame, over every canvas. Rectangles
/// are screen pixels from the top left corner, y down.
namespace Gui {

Rect WholeScreen();

/// Plain colour without a texture.
void DrawTexture(const Rect& area, const std::shared_ptr<Texture>& texture, Color color = Color::WHITE);
/// The style's background, if it has one, and the text.
void Label(const Rect& area, const std::string& text, const GuiStyle& style = {});
/// Looks like a label. Answers whether a pointer went down on it in this frame.
bool Button(const Rect& area, const std::string& text, const GuiStyle& style = {});

/// Until the matching `EndGroup`, rectangles count from the corner of `area` and are cut off at its edges.
void BeginGroup(const Rect& area);
void EndGroup();

/// The engine's: forgets the last frame's calls, and paints this frame's.
void BeginFrame();
void Paint(Painter& painter);

}  // namespace Gui
}  // namespace anvil
