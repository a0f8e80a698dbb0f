/*
 * Opens a list of options on a canvas of its own, with one button for each row, and reports the
 * choice. A click builds the list anew beside the control. Choosing a row closes it and sets the
 * value; it also closes when the control is disabled or its canvas no longer shows.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace anvil {
namespace {

constexpr int LIST_SORT_ORDER = 10000;
constexpr float LIST_GAP = 4;
constexpr float TEXT_MARGIN = 16;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Fits the old choice to the new options: with value 4 and three texts it becomes 2, and the
    // change is raised.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound stays 0, since clamp needs it to be no less than the lower
    // one.
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
    // Must precede the caption, which uses the value as an index and would overrun a list that has
    // just become shorter.
    const bool changes = std::exchange(value, index) != index;
    ShowCaption();
    if (changes) changed.Raise(value);
}

void Dropdown::OnFrame() {
    // Or it would cover its screen when that comes back.
    if (list && !list->Require<Canvas>().IsShown()) CloseList();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    CloseList();
}

void Dropdown::OnClick(const PointerEvent&) {
    if (interactable) OpenList();
}

void Dropdown::OpenList() {
    CloseList();
    list = Object().AddChild(Object().name + " List");
    list->Add<Canvas>(LIST_SORT_ORDER);
    // A tap anywhere but on a row closes the list.
    list->Add<Button>().clicked.Subscribe(this, [this] { CloseList(); });

    const Rect onScreen = Layout().ScreenArea();
    const Placement canvas = Placement::Of(list);
    const Rect own = Rect::Between(canvas.ToLocal(onScreen.Min()), canvas.ToLocal(onScreen.Max()));
    const float height = own.height * options.size();
    // With y up, own.y is the bottom edge. For own.y = 0, a height of 40 and three options, the
    // list would reach down to -124. If the area ends at -100, the top becomes 40 + 4 + 120 = 164,
    // and the last row ends at 44, just above the control.
    const bool fitsBelow = own.y - LIST_GAP - height >= Canvas::Area().y;
    const float top = fitsBelow ? own.y - LIST_GAP : own.Max().y + LIST_GAP + height;
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        AddRow(index, {own.x, top - own.height * (index + 1), own.width, own.height});
}

void Dropdown::AddRow(int index, const Rect& area) {
    SceneObject& row = list->AddChild(Format("{} Option {}", Object().name, index));
    auto& plate = row.Add<Image>();
    plate.color = index == value ? chosenRowColor : rowColor;
    // Rows overlap a little, so that nothing shines through between them.
    plate.Layout().SetSize(area.Size() + Vector2::UP);
    plate.Layout().SetAnchoredPosition(area.Center());
    row.Add<Button>().clicked.Subscribe(this, [this, index] {
        // Closing first means that subscribers to the change find no open list.
        CloseList();
        SetValue(index);
    });

    auto& label = row.AddChild("Text").Add<Text>();
    label.Layout().SetSize(area.Size() - Vector2::RIGHT * (2 * TEXT_MARGIN));
    label.text = options[index];
    if (!caption) return;
    label.style = caption->style;
    label.color = caption->color;
}

void Dropdown::CloseList() {
    if (!list) return;
    // Hides the rows at once, whenever the object itself goes.
    list->Require<Canvas>().SetEnabled(false);
    Destroy(std::exchange(list, nullptr));
}

void Dropdown::ShowCaption() const {
    if (caption) caption->text = options.empty() ? "" : options[value];
}

}  // namespace anvil
