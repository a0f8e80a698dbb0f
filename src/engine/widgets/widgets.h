#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace anvil {

class InputField;
class Painter;

/// All the canvases together: what is on the screen, for those that play the game without eyes and fingers. Controls go
/// by the names of their objects. Only `Paint` needs the font, and nothing needs a graphics context.
namespace Widgets {

/// The screen position of the control's centre, if a finger there reaches it now.
std::optional<Vector2> Locate(std::string_view name);
/// Why `Locate` finds nothing: "is not on the screen", "is covered by ...".
std::string WhyUnreachable(std::string_view name);
/// The names of the controls that `Locate` finds, from the bottom one up.
std::vector<std::string> ReachableControls();
/// The texts that are shown, from the bottom one up.
std::vector<std::string> VisibleTexts();
/// The input field of that name, if a finger reaches it.
InputField* FindInputField(std::string_view name);

/// The engine's: hands the frame's pointers to the controls.
void DispatchPointers();
/// The engine's: paints the canvases and the immediate-mode pass.
void Paint(Painter& painter);
/// The engine's: forgets every pointer and glyph.
void Reset();

}  // namespace Widgets
}  // namespace anvil
