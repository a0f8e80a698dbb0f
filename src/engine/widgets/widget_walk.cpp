/*
 * Walks each shown canvas depth first, a parent before its children, and hands every visited
 * object a placement, clip and alpha that its ancestors have already shaped. Later visits lie on
 * top of earlier ones, so `TopmostAt` keeps the last match. `ControlAt` then climbs from that
 * object to the nearest control.
 */
#include "engine/widgets/widget_walk.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"

namespace anvil {
namespace {

// The far corner never falls below the near one, so rectangles that are apart give an empty
// result: 0 to 10 and 20 to 30 give 20 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min(Max(a.x, b.x), Max(a.y, b.y));
    return Rect::Between(min, {Max(min.x, Min(a.Max().x, b.Max().x)), Max(min.y, Min(a.Max().y, b.Max().y))});
}

void Walk(ShownObject shown, const std::function<void(const ShownObject&)>& visit) {
    if (shown.placement.IsCollapsed()) return;
    // `shown` is a copy, so this reaches the object and its descendants but not its siblings. A
    // group of 0.5 inside another of 0.5 leaves 0.25.
    if (const auto* group = RunningOn<WidgetGroup>(shown.object)) shown.alpha *= group->alpha;
    visit(shown);
    if (shown.object.Children().empty()) return;

    // Narrowed only after the visit: a mask clips its children, not itself.
    if (const auto* mask = RunningOn<RectMask>(shown.object))
        shown.clip = Intersection(shown.clip, shown.placement.ToScreen(mask->Layout().Area()));
    // A nested canvas is left out, as walks of canvases start only from `Canvas::Shown`.
    for (SceneObject* child : shown.object.Children())
        if (child->IsActive() && !child->Get<Canvas>())
            Walk({*child, shown.placement.OfChild(*child), shown.clip, shown.alpha}, visit);
}

}  // namespace

bool ShownObject::Covers(Vector2 position) const {
    return clip.Contains(position) && RectTransform::Of(object).Area().Contains(placement.ToLocal(position));
}

void WalkWidgets(const std::function<void(const ShownObject&)>& visit) {
    const Placement screen = Placement::Of(nullptr);
    for (const Canvas* canvas : Canvas::Shown())
        Walk({canvas->Object(), screen, screen.ToScreen(Canvas::Area())}, visit);
}

SceneObject* TopmostAt(Vector2 position) {
    SceneObject* topmost = nullptr;
    WalkWidgets([&](const ShownObject& shown) {
        const auto* graphic = RunningOn<Graphic>(shown.object);
        const bool solid = (graphic && graphic->blocksPointers) || RunningOn<PointerHandler>(shown.object);
        if (solid && shown.Covers(position)) topmost = &shown.object;
    });
    return topmost;
}

SceneObject* ControlAt(Vector2 position) {
    SceneObject* object = TopmostAt(position);
    while (object && !RunningOn<PointerHandler>(*object)) object = object->Get<Canvas>() ? nullptr : object->Parent();
    return object;
}

}  // namespace anvil
