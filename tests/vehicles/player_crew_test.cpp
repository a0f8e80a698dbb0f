/*
 * Takes the local player through a whole ride in each vehicle, from getting in to getting out, by
 * on-screen controls or by keys. Press, PushForward and Look hide which of the two is in use, so
 * the test body is the same for both. They push raw input and run frames themselves, because input
 * takes effect only as frames pass. The order of steps matters: each seat is reached from the one
 * before, and the player must be seated before he can drive or fire.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/widgets.h"
#include "player/fps_actor_controller.h"
#include "support/engine/fingers.h"
#include "support/engine/screenshot.h"
#include "ui/battle/loadout_ui.h"
#include "vehicles/tank_turret.h"
#include "vehicles/vehicle_test.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

enum class Controls { Touch, Keys };

// One case of the parameterised test: which vehicle, and how it is controlled.
struct Ride {
    VehicleKind kind;
    Controls controls;
};

/// The local player in the game's vehicles, through the on-screen controls or the key map.
class PlayerCrewTest : public VehicleTest, public testing::WithParamInterface<Ride> {
protected:
    // The stick has a finger of its own, so that pushing forward never shares a touch with a
    // button or the look area.
    static constexpr int STICK_FINGER = 0;
    static constexpr int OTHER_FINGER = 1;

    static bool ByTouch() { return GetParam().controls == Controls::Touch; }
    static Actor& Player() { return *FpsActorController::instance->actor; }
    static Vector2 Locate(const std::string& control) { return Widgets::Locate(control).value(); }

    // Touch uses only the control's name and keys use only the key, so callers must pass a pair
    // that does the same thing. The press is held for the given frames, and three more let its
    // effect show.
    void Press(const std::string& control, Key key, int frames = 2) {
        ByTouch() ? Input::PushTouchDown(OTHER_FINGER, Locate(control)) : Input::PushKey(key, true);
        RunFrames(frames);
        ByTouch() ? Input::PushTouchUp(OTHER_FINGER) : Input::PushKey(key, false);
        RunFrames(3);
    }

    // Stays down until it is called again with false. By touch the finger lands on the stick and
    // is then dragged 80 pixels up.
    void PushForward(bool down) {
        if (!ByTouch()) return Input::PushKey(Key::W, down);
        if (!down) return Input::PushTouchUp(STICK_FINGER);
        const Vector2 stick = Locate("Stick");
        Input::PushTouchDown(STICK_FINGER, stick);
        Input::PushTouchMove(STICK_FINGER, stick + Vector2(0, 80));
    }

    // Spreads the movement over ten frames. Touch sends absolute points, so 60 pixels go 6, 12 and
    // on to 60; the mouse sends steps at twice the distance, ten of 12. The second afterwards lets
    // a mounted gun catch up with the view.
    void Look(Vector2 pixels) {
        constexpr int FRAMES = 10;
        const Vector2 start = Locate("Look Area");
        if (ByTouch()) Input::PushTouchDown(OTHER_FINGER, start);
        for (int frame = 1; frame <= FRAMES; ++frame) {
            RunFrames();
            ByTouch() ? Input::PushTouchMove(OTHER_FINGER, start + pixels * frame / FRAMES)
                      : Input::PushMouseMove(start, pixels * 2 / FRAMES);
        }
        if (ByTouch()) Input::PushTouchUp(OTHER_FINGER);
        RunSeconds(1);
    }

    void Deploy() {
        ASSERT_TRUE(RunUntil(LoadoutUi::IsOpen, 3));
        FpsActorController::instance->CloseLoadout();
        Player().SpawnAt({});
        RunSeconds(1.5f);
    }

    // Takes a picture only when ANVIL_SHOTS is set and the ride is by touch; otherwise it does
    // nothing.
    void Keep(const Vehicle& vehicle, const std::string& moment) {
        if (ByTouch() && std::getenv("ANVIL_SHOTS")) anvil::Screenshot("crew_" + vehicle.Object().name + "_" + moment);
    }
};

TEST_P(PlayerCrewTest, GetsInDrivesFiresSwitchesSeatsAndGetsOut) {
    const VehicleKind kind = GetParam().kind;
    // The canvas is made before the battle's scene is loaded, so it has to be kept across that
    // load.
    Template::Load("Battle/InputCanvas").Instantiate().KeepAcrossLoads();
    StartBattle({.build = [kind] {
        // The water is 0.5 m deep over the ordinary ground, enough for a boat while the player can
        // still stand beside it.
        if (kind == VehicleKind::Boat) SceneObject::Create("Shallows", {0, 0.5f, 0}).Add<WaterLevel>();
    }});
    Deploy();
    const float ahead = kind == VehicleKind::Tank ? 3.5f : 2.6f;
    // The vehicle is turned by -90 degrees and so stands side-on to the player. The tank is placed
    // farther ahead than the others.
    Vehicle& vehicle = Place(
        kind, {kind == VehicleKind::Helicopter ? 0.8f : 0, kind == VehicleKind::Boat ? 0.5f : 0, ahead}, {0, -90, 0});
    Keep(vehicle, "0_outside");
    Press("Vehicle Button", Key::F);
    ASSERT_EQ(vehicle.Driver(), &Player());
    EXPECT_THAT(CrowdedControls(), testing::IsEmpty()) << "seat 0";

    const Vector3 start = PositionOf(vehicle);
    PushForward(true);
    RunSeconds(kind == VehicleKind::Helicopter ? 4 : 3);
    Keep(vehicle, "1_driving");
    PushForward(false);
    EXPECT_GT(Distance(PositionOf(vehicle), start), 10);

    const auto fireAt = [&](int seat) {
        const Weapon& weapon = *vehicle.seats[seat]->weapon;
        // Comparing the time of the last shot works for every weapon, including a horn that
        // launches nothing.
        const float before = weapon.lastFired;
        Press("Fire Button", Key::MouseLeft, 6);
        EXPECT_GT(weapon.lastFired, before);
    };
    const Quaternion view = Camera::Main()->Object().Rotation();
    Look({60, 0});
    EXPECT_GT(Angle(Camera::Main()->Object().Rotation(), view), 5);
    fireAt(0);
    Keep(vehicle, "2_firing");

    if (kind == VehicleKind::Helicopter) {
        // The helicopter has been flying. It is set down at its resting height and stopped before
        // the pilot leaves his seat for the next one.
        vehicle.Object().SetPose({0, 0.45f, 0}, {});
        vehicle.rigidbody->SetVelocity({});
    }
    Press("Seat Button", Key::F2);
    ASSERT_EQ(Player().seat, vehicle.seats[1]);
    EXPECT_THAT(CrowdedControls(), testing::IsEmpty()) << "seat 1";
    RunSeconds(4);
    if (vehicle.seats[1]->HasMountedWeapon()) {
        // The gun must follow the camera to within a degree, so the shot goes where the player
        // looks.
        Look({-40, 10});
        EXPECT_LT(Angle(vehicle.seats[1]->weapon->configuration.muzzle->Forward(), Camera::Main()->Object().Forward()),
                  1);
        fireAt(1);
        Press("Aim Button", Key::MouseRight, 20);
        Keep(vehicle, "4_aiming");
    }
    Keep(vehicle, "3_second_seat");
    // The on-screen button steps to the next seat, while the keys name one directly: seat 2 is F3.
    // Vehicles with two seats skip this loop.
    for (int seat = 2; seat < std::ssize(vehicle.seats); ++seat) {
        RunSeconds(0.5f);
        Press("Seat Button", KeyAfter(Key::F1, seat));
        ASSERT_EQ(Player().seat, vehicle.seats[seat]);
        EXPECT_THAT(CrowdedControls(), testing::IsEmpty()) << "seat " << seat;
        Keep(vehicle, Format("5_seat_{}", seat));
    }

    Press("Vehicle Button", Key::F);
    ASSERT_FALSE(Player().IsSeated());
    RunSeconds(1);
    EXPECT_FALSE(Player().fallenOver);
    EXPECT_EQ(Player().health, Actor::MAX_HEALTH);
    // The ground is at zero for the boat as well, so this holds whether he steps onto land or into
    // the shallows.
    EXPECT_NEAR(Player().Position().y, 0, 0.2f);
    EXPECT_EQ(Camera::Main(), FpsActorController::instance->fpCamera);
}

// Five vehicles by two kinds of control make ten rides.
std::vector<Ride> AllRides() {
    using enum VehicleKind;
    std::vector<Ride> rides;
    for (const VehicleKind kind : {Jeep, Quadbike, Tank, Helicopter, Boat})
        for (const Controls controls : {Controls::Touch, Controls::Keys}) rides.push_back({kind, controls});
    return rides;
}

// Test names must be unique, so the suffix tells the two rides of one vehicle apart.
INSTANTIATE_TEST_SUITE_P(Each, PlayerCrewTest, testing::ValuesIn(AllRides()), [](const auto& ride) {
    return VehicleTemplate(ride.param.kind).Name() +
           (ride.param.controls == Controls::Touch ? "_by_touch" : "_by_keys");
});

}  // namespace
}  // namespace anvil
