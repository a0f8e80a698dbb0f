#include "support/engine/fingers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/widgets/widgets.h"

namespace anvil {
namespace {

constexpr int FINGER = 9;
constexpr int DRAG_STEPS = 4;

void Swipe(Engine& engine, Vector2 from, Vector2 pixels) {
    Input::PushTouchDown(FINGER, from);
    engine.RunFrame();
    for (int step = 1; step <= DRAG_STEPS && pixels != Vector2::ZERO; ++step) {
        Input::PushTouchMove(FINGER, from + pixels * step / DRAG_STEPS);
        engine.RunFrame();
    }
    Input::PushTouchUp(FINGER);
    engine.RunFrame();
}

}  // namespace

void TapAt(Engine& engine, Vector2 position) {
    Swipe(engine, position, {});
}

void Tap(Engine& engine, const std::string& control) {
    Drag(engine, control, {});
}

void Drag(Engine& engine, const std::string& control, Vector2 pixels) {
    const std::optional<Vector2> centre = Widgets::Locate(control);
    ASSERT_TRUE(centre) << '"' << control << "\" " << Widgets::WhyUnreachable(control);
    Swipe(engine, *centre, pixels);
}

bool Shows(const std::string& part) {
    return std::ranges::any_of(Widgets::VisibleTexts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace anvil
