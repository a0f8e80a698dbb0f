/*
 * Plays the local player through queued touches and keys, running frames after each so that the
 * game takes them in. Only Deploy and LookAt reach past the controls. Hold remembers a finger
 * under its control's name, and Move and Release look it up there, so they throw unless Hold came
 * first.
 */
#include "support/player_test.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/widgets.h"
#include "ui/battle/loadout_ui.h"

namespace anvil {

PlayerTest::PlayerTest() {
    Template::Load("Battle/InputCanvas").Instantiate();
    RunFrames();
}

void PlayerTest::Deploy(Vector3 position, const std::vector<std::string>& loadout) {
    const auto entry = [&](size_t slot) {
        // Places beyond the end of the list stay empty: {"ak"} gives one entry and four nulls.
        return slot < loadout.size() ? WeaponManager::EntryNamed(loadout[slot]) : nullptr;
    };
    LoadoutUi::instance->loadout = {entry(0), entry(1), entry(2), entry(3), entry(4)};
    Player().OpenLoadout();
    LoadoutUi::instance->OnDeployClick();
    Soldier().SpawnAt(position);
    RunSeconds(2);
}

void PlayerTest::LookAt(Vector3 point) {
    Player().fpCamera->Object().Parent()->LookAt(point);
}

void PlayerTest::Hold(const std::string& control) {
    const std::optional<Vector2> centre = Widgets::Locate(control);
    if (!centre) throw std::runtime_error(control + " " + Widgets::WhyUnreachable(control));
    // Fingers are numbered 0, 1, 2 in the order of their first use. Release keeps the entry, so a
    // control held again gets its old number.
    Finger& finger = fingers.try_emplace(control, Finger{static_cast<int>(fingers.size()), {}}).first->second;
    finger.position = *centre;
    Input::PushTouchDown(finger.number, finger.position);
    RunFrames();
}

void PlayerTest::Move(const std::string& control, Vector2 pixels) {
    Finger& finger = fingers.at(control);
    Input::PushTouchMove(finger.number, finger.position += pixels);
    RunFrames();
}

void PlayerTest::Release(const std::string& control) {
    Input::PushTouchUp(fingers.at(control).number);
    RunFrames();
}

void PlayerTest::Tap(const std::string& control) {
    Hold(control);
    Release(control);
}

void PlayerTest::Press(Key key) {
    Input::PushKey(key, true);
    Input::PushKey(key, false);
    RunFrames(2);
}

bool PlayerTest::CanReach(const std::string& control) {
    return Widgets::Locate(control).has_value();
}

}  // namespace anvil
