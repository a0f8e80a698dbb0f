/*
 * Checks how the player boards, drives and leaves a jeep, a tank and a helicopter, by touch as
 * well as by keys and mouse. A shared helper starts the battle, places the vehicle and turns the
 * player to the driver's seat; after that a button or key puts him in. The tests then read the
 * vehicle's movement, the camera in use and the soldier's seat. Leaving is refused during the
 * first second after boarding, so a test that gets out again has to let time pass first.
 */
#include "content/vehicles/vehicles.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "player/player_fp_parent.h"
#include "player/touch/input_canvas_root.h"
#include "support/engine/fingers.h"
#include "support/player_test.h"
#include "ui/battle/ingame_ui.h"
#include "vehicles/mounted_weapon.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

class PlayerVehiclesTest : public PlayerTest {
protected:
    /// Stands the player beside a new vehicle, looking at its driver's seat.
    Vehicle& Approach(VehicleKind kind) {
        StartBattle();
        auto& vehicle = VehicleTemplate(kind).Instantiate({0, 0.4f, 0}, {}).Require<Vehicle>();
        const Ref<SceneObject> seat = vehicle.seats[0]->Object();
        Deploy({-2.4f, 0, seat->Position().z});
        // Standing close is not enough: the button must stay out of reach until he looks at the
        // seat, which the next step makes him do.
        EXPECT_FALSE(CanReach("Vehicle Button"));
        LookAt(seat->Position() + Vector3::UP * 0.3f);
        RunFrames(2);
        return vehicle;
    }
};

TEST_F(PlayerVehiclesTest, HeBoardsDrivesChangesSeatsAndLeavesAJeepByTouch) {
    const Vehicle& jeep = Approach(VehicleKind::Jeep);
    EXPECT_TRUE(Shows("Get in the car"));
    Tap("Vehicle Button");
    RunFrames();
    ASSERT_TRUE(Soldier().IsDriver());
    EXPECT_TRUE(Shows("get off the car") && IngameUi::instance->vehicleHealth->IsEnabled());
    Tap("Vehicle Button");
    EXPECT_TRUE(Soldier().IsSeated()) << "not within the first second";

    Hold("Stick");
    Move("Stick", {0, 60});
    RunSeconds(3);
    EXPECT_GT(jeep.Object().Position().z, 8);
    // The eye is measured in the seat's own space, so the expected 0.85 m up and 0.2 m ahead hold
    // wherever the jeep has driven and however it has turned.
    EXPECT_TRUE(
        IsNear(Soldier().seat->Object().InverseTransformPoint(Camera::Main()->Object().Position()), {0, 0.85f, 0.2f}));
    Release("Stick");

    Tap("Seat Button");
    EXPECT_TRUE(Soldier().IsPassenger());
    Press(Key::F1);
    EXPECT_TRUE(Soldier().IsDriver());
    RunSeconds(3);
    Tap("Vehicle Button");
    const Vector3 exit = Soldier().Position();
    RunSeconds(1);
    EXPECT_FALSE(Soldier().IsSeated() || Soldier().fallenOver || IngameUi::instance->vehicleHealth->IsEnabled());
    // The spot is taken right after he gets out. A second later he may have dropped to the ground
    // but must not have slid or been thrown more than 0.3 m.
    EXPECT_TRUE(IsNear(Soldier().Position(), exit.WithY(0), 0.3f));
    EXPECT_NEAR(Camera::Main()->Object().Position().y, 1.64f, 0.05f);
}

TEST_F(PlayerVehiclesTest, TheDeadCannotBoardAndTheUseKeyNeedsNoCanvas) {
    Approach(VehicleKind::Jeep);
    const Vector3 standing = Soldier().Position();
    Press(Key::K);
    EXPECT_FALSE(CanReach("Vehicle Button"));

    // With the canvas gone, only the key can put him into the seat. He deploys where he stood
    // before his death, so that the jeep is within reach again.
    DestroyNow(&InputCancasRoot::ins->Object());
    Deploy(standing);
    Press(Key::F);
    EXPECT_TRUE(Soldier().IsSeated());
    RunSeconds(1);
    Press(Key::F);
    EXPECT_FALSE(Soldier().IsSeated());
}

TEST_F(PlayerVehiclesTest, KeysAndMouseDriveATankAndWorkItsGun) {
    const Vehicle& tank = Approach(VehicleKind::Tank);
    Press(Key::F);
    ASSERT_TRUE(Soldier().IsDriver());
    EXPECT_FALSE(Player().fpCamera->IsEnabled()) << "the turret brings its own camera";

    Input::PushKey(Key::W, true);
    for (int frame = 0; frame < 90; ++frame) {
        // The mouse moves for 45 frames, 450 units to the right in all, and rests for another 45
        // while the tank drives on. A forward x above 0.3 then means that the gun has turned by
        // more than 17 degrees.
        Input::PushMouseMove({}, {frame < 45 ? 10.0f : 0.0f, 0});
        RunFrames();
    }
    Input::PushKey(Key::W, false);
    EXPECT_GT(tank.Object().Position().z, 4);
    const Weapon& gun = *Soldier().seat->weapon;
    EXPECT_GT(gun.configuration.muzzle->Forward().x, 0.3f);
    Press(Key::MouseLeft);
    EXPECT_FALSE(gun.AmmoFull());

    Press(Key::F);
    EXPECT_EQ(Camera::Main(), Player().fpCamera.Get());
}

TEST_F(PlayerVehiclesTest, APilotsLookFliesTheHelicopterUnlessHeAims) {
    const Vehicle& helicopter = Approach(VehicleKind::Helicopter);
    Press(Key::F);
    ASSERT_TRUE(Soldier().IsDriver());
    Input::PushKey(Key::W, true);
    RunSeconds(7);
    EXPECT_GT(helicopter.Object().Position().y, 5);

    const SceneObject& head = *Player().fpCamera->Object().Parent();
    Input::PushMouseMove({}, {20, 0});
    RunFrames();
    EXPECT_GT(Player().HelicopterInput().z, 0);
    // Unless he aims, the mouse goes to the helicopter's controls and his head stays straight.
    // While he aims it is the other way round: the input is zero and the head turns.
    EXPECT_NEAR(Angle(head.LocalRotation(), {}), 0, 0.1f);

    Press(Key::MouseRight);
    RunFrames(3);
    Input::PushMouseMove({}, {200, 0});
    RunFrames();
    EXPECT_EQ(Player().HelicopterInput().z, 0);
    EXPECT_GT(Angle(head.LocalRotation(), {}), 5);
    // A second press ends the aiming, and half a second is enough for the head to swing back to
    // straight ahead.
    Press(Key::MouseRight);
    RunSeconds(0.5f);
    EXPECT_NEAR(Angle(head.LocalRotation(), {}), 0, 0.1f);
}

TEST_F(PlayerVehiclesTest, AnUnarmedHelicopterSeatWidensTheViewUntilHeLeaves) {
    // The weapon is taken off before he boards, so that he enters the seat as an unarmed one.
    Approach(VehicleKind::Helicopter).seats[0]->weapon = nullptr;
    Press(Key::F);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().fpCamera->fieldOfView, FpsActorController::HELICOPTER_FOV);
    Press(Key::F);
    // Leaving has to restore both angles, the normal one from the rig and the zoomed one from the
    // weapon in his hands.
    EXPECT_EQ(Player().fpParent->normalFov, Player().fpParent->verticalFov);
    EXPECT_EQ(Player().fpParent->zoomFov, Soldier().activeWeapon->configuration.aimFov);
}

}  // namespace
}  // namespace anvil
