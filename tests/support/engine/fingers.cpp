/*
 * Plays one finger on the widgets by pushing touch events into the input and running the engine's
 * frames between them. A tap is a drag of no distance, and a named control is first located on the
 * screen, so every gesture ends in the same swipe. The crowding check makes no gestures: it gives
 * the screen three sizes in turn, compares the areas of the reachable controls and asks the hit
 * test what lies at points inside them.
 */
#include "support/engine/fingers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_walk.h"
#include "engine/widgets/widgets.h"

namespace anvil {
namespace {

constexpr int FINGER = 9;
constexpr int DRAG_STEPS = 4;

void Swipe(Engine& engine, Vector2 from, Vector2 pixels) {
    Input::PushTouchDown(FINGER, from);
    engine.RunFrame();
    // A tap skips this loop and takes two frames, one after the touch goes down and one after it
    // lifts. A drag takes six: 40 pixels to the right pass through 10, 20, 30 and 40.
    for (int step = 1; step <= DRAG_STEPS && pixels != Vector2::ZERO; ++step) {
        Input::PushTouchMove(FINGER, from + pixels * step / DRAG_STEPS);
        engine.RunFrame();
    }
    Input::PushTouchUp(FINGER);
    engine.RunFrame();
}

/// Points spread over a control's area, short of its edge and of round corners.
constexpr int SAMPLES_ACROSS = 5;
constexpr float SAMPLED_SHARE = 0.7f;

void FindCrowding(std::vector<std::string>& faults) {
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    std::vector<std::pair<std::string, Rect>> taken;
    for (const std::string& name : Widgets::ReachableControls()) {
        // Skipped before `taken` is filled, so an overlap with one of these is not reported from
        // the other control's side either.
        if (name == "Look Area" || name.starts_with("Spawn Point")) continue;
        const Rect area = RectTransform::Of(*Scenes::FindObject(name)).ScreenArea();
        // Looks only at the controls before this one, so each overlapping pair is reported once.
        for (const auto& [other, rect] : taken)
            if (area.Overlaps(rect)) faults.push_back(Format("{} overlaps {}", name, other));
        taken.emplace_back(name, area);
        for (int i = 0; i < SAMPLES_ACROSS * SAMPLES_ACROSS; ++i) {
            const int column = i % SAMPLES_ACROSS;
            const int row = i / SAMPLES_ACROSS;
            const Vector2 share(static_cast<float>(column), static_cast<float>(row));
            // Columns 0 to 4 become shares from -0.5 to 0.5 and then shrink by 0.7, so a control
            // 100 wide is sampled at 15, 32.5, 50, 67.5 and 85 from its edge.
            const Vector2 at =
                area.Center() + Scale(area.Size(), share / (SAMPLES_ACROSS - 1) - Vector2::ONE * 0.5f) * SAMPLED_SHARE;
            // No finger can touch beyond the screen, so a control that sticks out is judged by its
            // visible points alone.
            if (!screen.Contains(at)) continue;
            const SceneObject* reached = ControlAt(at);
            if (!reached || reached->name != name) {
                faults.push_back(Format("{} is covered by {}", name, reached ? reached->name : "nothing"));
                // One covered point is enough; the others would repeat the fault up to 25 times.
                break;
            }
        }
    }
}

}  // namespace

std::vector<std::string> CrowdedControls() {
    const int width = Screen::Width(), height = Screen::Height();
    std::vector<std::string> faults;
    for (const auto& [w, h] : {std::pair(1136, 640), {2400, 1080}, {1024, 768}}) {
        Screen::SetSize(w, h);
        const std::size_t before = faults.size();
        FindCrowding(faults);
        // Only the faults that this size added are marked with it; those before `before` already
        // carry theirs.
        for (std::size_t i = before; i < faults.size(); ++i) faults[i] += Format(" at {}x{}", w, h);
    }
    Screen::SetSize(width, height);
    return faults;
}

void TapAt(Engine& engine, Vector2 position) {
    Swipe(engine, position, {});
}

void Tap(Engine& engine, const std::string& control) {
    Drag(engine, control, {});
}

void Drag(Engine& engine, const std::string& control, Vector2 pixels) {
    const std::optional<Vector2> centre = Widgets::Locate(control);
    // On failure this returns from `Drag` before the empty `centre` is read, but the calling test
    // goes on.
    ASSERT_TRUE(centre) << '"' << control << "\" " << Widgets::WhyUnreachable(control);
    Swipe(engine, *centre, pixels);
}

bool Shows(const std::string& part) {
    return std::ranges::any_of(Widgets::VisibleTexts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace anvil
