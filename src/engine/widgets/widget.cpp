/*
 * Finds or adds the object's rectangle on first use and remembers it.
 */
#include "engine/widgets/widget.h"

namespace anvil {

RectTransform& Widget::Layout() const {
    if (!layout) layout = RectTransform::Of(Object());
    return *layout;
}

}  // namespace anvil
