#pragma once

#include <string>

#include "content/ui/icons.h"
#include "content/ui/place.h"
#include "content/ui/theme.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/language.h"

/// Themed widgets for authoring screens. Each `Add...` makes a named child of `parent`, with the widget on it.
///
///     SceneObject& panel = AddPanel(root, "Panel", At(CENTER, {}, {400, 300})).Object();
///     OnClick(AddButton(panel, "Resume Button", BottomRow(24, 64, 24), {"继续", "RESUME"}), menu, &Menu::Resume);
namespace anvil::ui {

/// The sort orders of canvases that lie over the battle's, which stay below 100.
inline constexpr int DIALOG_ORDER = 200;
inline constexpr int BLOCKER_ORDER = 300;

RectTransform& SetPlace(SceneObject& object, const Place& place);

// Things to look at. None of them takes pointers, but for the panel and the veil.

/// A bare rectangle.
SceneObject& AddBox(SceneObject& parent, std::string name, const Place& place = Fill());
Image& AddPlate(SceneObject& parent, std::string name, const Place& place, Color color, float bevel = 0);
/// A disc, or a pill if it is longer than high.
Image& AddDisc(SceneObject& parent, std::string name, const Place& place, Color color);
/// Keeps the sprite's aspect.
Image& AddPicture(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Color color = Color::WHITE);
RawImage& AddRawImage(SceneObject& parent, std::string name, const Place& place, std::shared_ptr<Texture> texture,
                      Color color = Color::WHITE);
/// Named "Icon".
Image& AddIcon(SceneObject& parent, const Place& place, Icon icon, Color color = theme::TEXT);
Image& AddPanel(SceneObject& parent, std::string name, const Place& place);
/// Darkens all of the parent.
Image& AddVeil(SceneObject& parent, std::string name = "Veil");
/// A panel with a title bar, `WINDOW_TITLE_HEIGHT` high.
SceneObject& AddWindow(SceneObject& parent, std::string name, const Place& place, const Words& title, Icon icon);
inline constexpr float WINDOW_TITLE_HEIGHT = 68;

/// For a text that code writes, or that reads the same in both languages.
Text& AddText(SceneObject& parent, std::string name, const Place& place, std::string text,
              const TextStyle& style = theme::BODY, Color color = theme::TEXT);
/// For a text that stays as authored: it carries a `Language`, which sets it before its first frame.
Text& AddLabel(SceneObject& parent, std::string name, const Place& place, const Words& words,
               const TextStyle& style = theme::BODY, Color color = theme::TEXT);

// Controls. They click when they are used.

enum class ButtonKind {
    Plain,
    Primary,  ///< Amber: one for each screen.
    Danger,
    Glass,  ///< Over the battle.
};

/// Without children, to be filled by the caller.
Button& AddBlankButton(SceneObject& parent, std::string name, const Place& place, ButtonKind kind = ButtonKind::Plain);
/// Its label is the child "Text". Empty words leave that text to code.
Button& AddButton(SceneObject& parent, std::string name, const Place& place, const Words& words,
                  ButtonKind kind = ButtonKind::Plain, Icon icon = Icon::None);
Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, Icon icon,
                      ButtonKind kind = ButtonKind::Plain);
/// The round glass face of a battle control, with its icon. The caller adds the component that takes its pointers.
Image& AddTouchFace(SceneObject& parent, std::string name, const Place& place, Icon icon);

/// A row with an icon, a label and an on-off switch.
Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place, const Words& words,
                  Icon icon = Icon::None);
/// One of the choices side by side in `row`, of which one is on. Empty words leave its face to the caller.
Toggle& AddChoice(SceneObject& row, std::string name, const Place& place, const Words& words);
/// Its children are "Track", with "Fill" and "Handle".
Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, float min, float max, float value);
/// The options are joined by "_": {"低_中_高", "Low_Normal_High"}.
Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place, const Words& options);
InputField& AddInput(SceneObject& parent, std::string name, const Place& place, std::string text);
/// With an empty `content`, as wide as the view but for its scroll bar; give that its height.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place);

/// Binds a button to an operation of a component, for as long as that lives.
template <class T, class Operation>
Button& OnClick(Button& button, T& owner, Operation operation) {
    button.clicked.Subscribe(&owner, [&owner, operation] { std::invoke(operation, owner); });
    return button;
}

}  // namespace anvil::ui
