/*
 * Keeps a list of the existing canvases, which join on creation and leave on destruction, and
 * hands out those that show in paint order. A new screen size is noticed when the shown canvases
 * are asked for, and their trees are laid out again then.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/widgets/rect_transform.h"

namespace anvil {
namespace {

std::vector<Canvas*> canvases;

}  // namespace

float Canvas::ScaleFactor() {
    // The smaller ratio lets the whole reference screen fit: twice the width at the same height
    // still gives 1.
    return Min(static_cast<float>(Screen::Width()) / Screen::REFERENCE_WIDTH,
               static_cast<float>(Screen::Height()) / Screen::REFERENCE_HEIGHT);
}

Rect Canvas::Area() {
    const Vector2 extents = Vector2(Screen::Width(), Screen::Height()) / (2 * ScaleFactor());
    return Rect::Between(-extents, extents);
}

std::vector<Canvas*> Canvas::Shown() {
    const Rect area = Area();
    std::vector<Canvas*> shown;
    // The copy keeps the iteration valid if a layout adds canvases to the list.
    for (Canvas* canvas : std::vector(canvases)) {
        if (std::exchange(canvas->laidOutFor, area) != area) RectTransform::LayOutTree(canvas->Object());
        if (canvas->IsShown()) shown.push_back(canvas);
    }
    std::ranges::sort(shown, {}, [](const Canvas* canvas) { return std::pair(canvas->sortOrder, canvas->Id()); });
    return shown;
}

void Canvas::OnCreate() {
    canvases.push_back(this);
    laidOutFor = Area();
    RectTransform::LayOutTree(Object());
}

void Canvas::OnDestroy() {
    std::erase(canvases, this);
}

bool Canvas::IsShown() const {
    const Canvas* outer = Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr;
    return IsRunning() && (!outer || outer->IsShown());
}

}  // namespace anvil
