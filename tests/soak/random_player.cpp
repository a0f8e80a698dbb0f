/*
 * Turns one stream of random numbers into queued input, a frame at a time. Each frame first ages
 * the fingers and keys that are down and lifts those whose time is up, then gives every habit its
 * chance to act. Habits mostly put down a finger or a key with a number of frames to live, and the
 * ageing step does the rest. Since all choices draw on the same stream, an added, dropped or
 * reordered draw changes everything that a seed does afterwards.
 */
#include "soak/random_player.h"

#include <algorithm>
#include <iterator>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/widgets.h"
#include "player/fps_actor_controller.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

constexpr int LONGEST_HOLD_FRAMES = 60;
// Per frame. The longest drag draws 59 frames, which makes 58 moves and then the lift, so it
// covers at most 58 * 25 = 1450 pixels.
constexpr float LONGEST_STRIDE_PIXELS = 25;

// A key that is listed twice is twice as likely: W comes up 2 times in 17.
constexpr Key GAME_KEYS[] = {Key::W,      Key::W,      Key::A,      Key::S,     Key::D,         Key::R,
                             Key::C,      Key::F,      Key::Shift,  Key::Space, Key::MouseLeft, Key::MouseRight,
                             Key::Digit1, Key::Digit2, Key::Digit3, Key::F1,    Key::F2};
/// Left alone, so that a seed gives the same run in a development build.
constexpr Key CHEAT_PANEL_KEY = Key::F10;
// Chosen to upset a text field: a number too large for 32 bits, a lone minus sign, deletions that
// may find nothing to delete, format placeholders and a character of several bytes.
constexpr const char* TEXTS[] = {"0", "1", "7", "99999999999", "-", " ", "\b", "\b\b\b\b", "x", "{}%s", "兵"};

/// How likely he is to go through with a tap that would cut the battle short or keep him from it.
const std::map<std::string, float> RELUCTANCE = {
    {"Menu Button", 0.15f}, {"Pause Button", 0.2f}, {"Settings Button", 0.2f}};

// Takes arrays and vectors alike. There must be at least one item, and the upper bound of
// `RangeInt` is exclusive, so the size itself is never an index.
template <class Items>
const auto& OneOf(const Items& items, RandomStream& random) {
    return items[random.RangeInt(0, static_cast<int>(std::size(items)))];
}

}  // namespace

void RandomPlayer::Act() {
    struct Habit {
        float timesASecond;
        void (RandomPlayer::*act)();
    };
    static constexpr Habit HABITS[] = {
        {3, &RandomPlayer::TapAControl},   {1, &RandomPlayer::DragAControl},      {0.5f, &RandomPlayer::DragAnywhere},
        {1, &RandomPlayer::PressAGameKey}, {1, &RandomPlayer::PressAnyKey},       {1, &RandomPlayer::Type},
        {2, &RandomPlayer::UseTheMouse},   {0.02f, &RandomPlayer::SwitchWindows}, {0.1f, &RandomPlayer::BoardAVehicle},
    };
    // Comes before the habits, so that what goes down in this frame is not aged until the next. A
    // hold of 1 frame is thus pressed in one frame and lifted in the following one.
    GoOnHolding();
    // The habits are drawn for separately, so one frame can see several of them or none. At a step
    // of 0.02 seconds, 3 times a second would be a chance of 0.06 in each frame.
    for (const Habit& habit : HABITS)
        if (random.Value() < habit.timesASecond * Time::FIXED_STEP) (this->*habit.act)();
}

void RandomPlayer::LetGo() {
    // At zero the next countdown falls below 1, so `GoOnHolding` lifts everything in this same
    // call and the releases are queued like any others.
    for (std::optional<Finger>& finger : fingers)
        if (finger) finger->framesLeft = 0;
    for (auto& [key, framesLeft] : keys) framesLeft = 0;
    GoOnHolding();
}

void RandomPlayer::GoOnHolding() {
    // Gives back the focus that `SwitchWindows` took, so that he is away only briefly and the
    // input that follows is not played to a window without focus.
    if (!Input::HasFocus()) {
        Input::PushFocus(true);
        Engine::AnnounceFocus(true);
    }
    for (int number = 0; number < std::ssize(fingers); ++number) {
        std::optional<Finger>& finger = fingers[number];
        if (!finger) continue;
        if (--finger->framesLeft > 0) {
            Input::PushTouchMove(number, finger->position += finger->stride);
        } else {
            Input::PushTouchUp(number);
            finger.reset();
        }
    }
    // Releases first and erases afterwards, because erasing from the map inside this loop would
    // invalidate its iterator.
    for (auto& [key, framesLeft] : keys)
        if (--framesLeft <= 0) Input::PushKey(key, false);
    std::erase_if(keys, [](const auto& held) { return held.second <= 0; });
}

void RandomPlayer::PutFingerDown(Vector2 position, int frames, Vector2 stride) {
    // The place in the array is also the touch's number, which its moves and its lift must repeat.
    // With every place taken, the new touch is dropped.
    const auto idle = std::ranges::find_if(fingers, [](const std::optional<Finger>& finger) { return !finger; });
    if (idle == fingers.end()) return;
    *idle = Finger{position, stride, frames};
    Input::PushTouchDown(static_cast<int>(idle - fingers.begin()), position);
}

void RandomPlayer::HoldKey(Key key, int frames) {
    // A key that is already down keeps its old time and is not pressed again, so each press is
    // matched by one release.
    if (keys.emplace(key, frames).second) Input::PushKey(key, true);
}

std::optional<Vector2> RandomPlayer::AimAtAControl() {
    const std::vector<std::string> controls = Widgets::ReachableControls();
    if (controls.empty()) return std::nullopt;
    const std::string& control = OneOf(controls, random);
    // "Menu Button" passes with a chance of 0.15, so about 85 of 100 picks of it come to nothing.
    // Such a pick is not noted as touched, and no other control is tried in its place.
    if (RELUCTANCE.contains(control) && random.Value() > RELUCTANCE.at(control)) return std::nullopt;
    touched.insert(control);
    return Widgets::Locate(control);
}

Vector2 RandomPlayer::Anywhere() {
    const float x = random.Value() * static_cast<float>(Screen::Width());
    return {x, random.Value() * static_cast<float>(Screen::Height())};
}

void RandomPlayer::TapAControl() {
    if (const std::optional<Vector2> centre = AimAtAControl()) PutFingerDown(*centre, random.RangeInt(1, 4), {});
}

void RandomPlayer::DragAControl() {
    // Drawn in a statement of its own: C++ leaves the order of a call's arguments open, and two
    // draws in one call could give a seed different runs under different compilers.
    const int frames = random.RangeInt(1, LONGEST_HOLD_FRAMES);
    if (const std::optional<Vector2> centre = AimAtAControl())
        PutFingerDown(*centre, frames, random.InsideUnitCircle() * LONGEST_STRIDE_PIXELS);
}

void RandomPlayer::DragAnywhere() {
    const int frames = random.RangeInt(1, LONGEST_HOLD_FRAMES);
    const Vector2 start = Anywhere();
    PutFingerDown(start, frames, random.InsideUnitCircle() * LONGEST_STRIDE_PIXELS);
}

void RandomPlayer::PressAGameKey() {
    const Key key = OneOf(GAME_KEYS, random);
    HoldKey(key, random.RangeInt(1, LONGEST_HOLD_FRAMES));
}

void RandomPlayer::PressAnyKey() {
    const auto key = static_cast<Key>(random.RangeInt(0, KEY_COUNT));
    if (key != CHEAT_PANEL_KEY) HoldKey(key, random.RangeInt(1, 10));
}

void RandomPlayer::Type() {
    Input::PushText(OneOf(TEXTS, random));
}

void RandomPlayer::UseTheMouse() {
    const Vector2 position = Anywhere();
    Input::PushMouseMove(position, random.InsideUnitCircle() * LONGEST_STRIDE_PIXELS);
    // One of -2, -1, 0, 1 and 2, so a push may also be of no movement.
    if (random.Value() < 0.2f) Input::PushWheel(static_cast<float>(random.RangeInt(-2, 3)));
}

void RandomPlayer::SwitchWindows() {
    Input::PushFocus(false);
    Engine::AnnounceFocus(false);
}

// The one thing that he does not do by input: a random walk would hardly ever end at a vehicle's door.
void RandomPlayer::BoardAVehicle() {
    if (!FpsActorController::instance || ActorManager::instance->vehicles.empty()) return;
    Actor& soldier = *FpsActorController::instance->actor;
    const Vehicle* vehicle = OneOf(ActorManager::instance->vehicles, random);
    // The list may hold empty or wrecked entries. An unlucky pick ends the attempt, and the habit
    // gets another chance in a later frame.
    if (soldier.dead || !soldier.CanEnterSeat() || !vehicle || vehicle->dead) return;
    if (Seat* seat = OneOf(vehicle->seats, random); seat && !seat->IsOccupied()) soldier.EnterSeat(seat);
}

}  // namespace anvil
