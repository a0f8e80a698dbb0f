/*
 * Answers questions about the shown controls and texts, and paints them, each time by a fresh walk
 * of the canvases. A control counts as reachable when the pointer lookup at its centre leads back
 * to it, so the answers agree with what a press there would hit. Nothing is kept between calls.
 */
#include "engine/widgets/widgets.h"

#include "engine/platform/log.h"
#include "engine/render/painter.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget_walk.h"

namespace anvil::Widgets {
namespace {

// Holds a plain pointer, so use it before anything can destroy the object.
struct Control {
    SceneObject* object;
    Vector2 centre;

    bool IsReachable() const { return ControlAt(centre) == object; }
};

/// All the shown controls, or only those of one name.
std::vector<Control> ShownControls(std::optional<std::string_view> name = std::nullopt) {
    std::vector<Control> controls;
    WalkWidgets([&](const ShownObject& shown) {
        if ((name && shown.object.name != *name) || !RunningOn<PointerHandler>(shown.object)) return;
        controls.push_back({&shown.object, shown.placement.ToScreen(RectTransform::Of(shown.object).Area().Center())});
    });
    return controls;
}

}  // namespace

// Names may repeat: the first reachable match from the bottom up wins, and covered ones are passed
// over.
std::optional<Vector2> Locate(std::string_view name) {
    for (const Control& control : ShownControls(name))
        if (control.IsReachable()) return control.centre;
    return std::nullopt;
}

// Meant for after `Locate` has failed, since it does not test reachability itself. It names what
// is topmost at the first match's centre that has anything there.
std::string WhyUnreachable(std::string_view name) {
    for (const Control& control : ShownControls(name))
        if (const SceneObject* cover = TopmostAt(control.centre)) return Format("is covered by \"{}\"", cover->name);
    return "is not on the screen";
}

std::vector<std::string> ReachableControls() {
    std::vector<std::string> names;
    for (const Control& control : ShownControls())
        if (control.IsReachable()) names.push_back(control.object->name);
    return names;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    WalkWidgets([&](const ShownObject& shown) {
        const auto* label = RunningOn<Text>(shown.object);
        // Both alphas count: an opaque label in a group of alpha 0 is left out.
        if (!label || label->text.empty() || label->color.a * shown.alpha <= 0) return;
        if (shown.clip.Overlaps(shown.placement.ToScreen(label->Layout().Area()))) texts.push_back(label->text);
    });
    return texts;
}

// The dereference relies on `Locate`: it gives a centre only where `ControlAt` has just found a
// control.
InputField* FindInputField(std::string_view name) {
    const std::optional<Vector2> centre = Locate(name);
    return centre ? ControlAt(*centre)->Get<InputField>() : nullptr;
}

void Paint(Painter& painter) {
    WalkWidgets([&](const ShownObject& shown) {
        // Comes before the alpha test, so a fully transparent control has its state shown too.
        if (const auto* control = RunningOn<Selectable>(shown.object)) control->ShowState();
        if (shown.alpha <= 0) return;
        painter.PushClip(shown.clip);
        // Paints every running graphic of the object in component order, where `RunningOn` would
        // stop at the first.
        for (const Component* component : shown.object.Components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component); graphic && graphic->IsRunning())
                graphic->Paint(painter, shown.placement, graphic->tint * Color::WHITE.WithAlpha(shown.alpha));
        painter.PopClip();
    });
    // Painted last, so the immediate-mode pass lies over the canvases.
    Gui::Paint(painter);
}

}  // namespace anvil::Widgets
