/*
 * Follows a guided missile from lock to impact. The fixture places tanks, arms and aims the
 * launcher, and tracks the missile until it is disabled; the tests then compare its highest point,
 * its last position and the damage done. A lock needs about two seconds of aiming, so most shots
 * come 2.3 s after the aim is raised.
 */
#include "weapons/javelin.h"

#include "content/vehicles/vehicles.h"
#include "engine/widgets/image.h"
#include "vehicles/vehicle.h"
#include "weapons/javelin_missile.h"
#include "weapons/range_test.h"

namespace anvil {
namespace {

class JavelinTest : public RangeTest {
protected:
    Vehicle& AddTank(Vector3 position, int crew = TEAM_NONE) {
        auto& tank = VehicleTemplate(VehicleKind::Tank).Instantiate(position, {}).Require<Vehicle>();
        // Both values are raised so that the tank outlives a hit and the damage can be read as
        // maximum less current health.
        tank.health = tank.maxHealth = 5000;
        // The driver has to be spawned before he can take the seat, so he starts 5 m to the side
        // of the tank.
        if (crew != TEAM_NONE) SpawnSoldier(crew, position + Vector3::RIGHT * 5).EnterSeat(tank.seats[0]);
        return tank;
    }

    Javelin& AimAt(Vector3 point, bool asPlayer = true) {
        auto& launcher = Arm<Javelin>("JAVELIN", asPlayer);
        // Pointing comes after arming, which makes new hands. No time runs once the aim is raised,
        // so a caller's next wait measures the lock from its start.
        PointAt(point);
        Script().aiming = true;
        return launcher;
    }

    struct Flight {
        Vector3 end;
        float ceiling = 0;
    };

    // Fires and samples the missile until it is disabled, for at most 20 s. The object outlasts
    // its disabling, so the position is still readable at the end. No other missile may be in the
    // scene, since the search takes whichever it finds.
    Flight FireAndFollow() {
        PullTrigger();
        Flight flight;
        const Ref<JavelinMissile> missile = Scenes::Find<JavelinMissile>();
        EXPECT_TRUE(RunUntil(
            [&] {
                flight.end = missile->Object().Position();
                flight.ceiling = Max(flight.ceiling, flight.end.y);
                return !missile->IsEnabled();
            },
            20));
        // Removed at once, so that a later call in the same test finds its own missile.
        DestroyNow(&missile->Object());
        return flight;
    }
};

TEST_F(JavelinTest, ALockTakesTwoSecondsPrefersEnemiesAndOutlastsAGlance) {
    // The friendly tank is nearer and only slightly off the line, so choosing by distance alone
    // would pick it.
    AddTank({4, 0, 50}, TEAM_BLUE);
    Vehicle& enemy = AddTank({0, 0, 100}, TEAM_RED);
    Javelin& launcher = AimAt({0, 0, 100});
    RunSeconds(1.8f);
    EXPECT_EQ(launcher.target, &enemy);
    EXPECT_EQ(launcher.lockImage->texture, launcher.lockingTexture);
    RunSeconds(0.5f);
    EXPECT_EQ(launcher.lockImage->texture, launcher.lockedTexture);

    PointAt({100, 0, 0});
    // The lock outlives 0.8 s of looking away but not 1.2 s.
    RunSeconds(0.8f);
    EXPECT_TRUE(launcher.HasLock());
    RunSeconds(0.4f);
    EXPECT_FALSE(launcher.IsLocking());

    AddBlock({0, 5, 20}, {20, 10, 1});
    PointAt({0, 0, 100});
    RunSeconds(0.5f);
    EXPECT_FALSE(launcher.IsLocking()) << "nothing is locked through a wall";
}

TEST_F(JavelinTest, TheMissileDivesOntoATankAtAnyRange) {
    for (const float range : {70.0f, 100.0f, 140.0f, 190.0f}) {
        SCOPED_TRACE(range);
        Vehicle& tank = AddTank({range, 0, 0});
        Javelin& launcher = AimAt({range, 0, 0});
        RunSeconds(2.3f);
        EXPECT_GT(FireAndFollow().ceiling, 30);
        EXPECT_FLOAT_EQ(tank.maxHealth - tank.health, 1500);
        EXPECT_TRUE(RunUntil([&] { return launcher.AmmoFull(); }, 3));
        // The next tank stands further along the same line, and this one would be in its way.
        DestroyNow(&tank.Object());
    }
}

TEST_F(JavelinTest, ABotsMissileFliesStraightAtACrewedVehicleThatAsksForIt) {
    Vehicle& tank = AddTank({150, 0, 0}, TEAM_RED);
    tank.directJavelinPath = true;
    AimAt({150, 0, 0}, false);
    RunSeconds(2.3f);
    // The bot's shot stays below 5 m and costs the tank 800, where the dives in the test above
    // rise past 30 m and cost 1500.
    EXPECT_LT(FireAndFollow().ceiling, 5);
    EXPECT_FLOAT_EQ(tank.maxHealth - tank.health, 800);
}

TEST_F(JavelinTest, WithoutAVehicleTheFirstPressMarksTheGround) {
    Javelin& launcher = AimAt({120, 0, 0});
    RunSeconds(0.5f);
    PullTrigger();
    EXPECT_TRUE(launcher.hasManualTarget && launcher.targetImage->IsEnabled());
    RunSeconds(1);
    // One second after the marking is too early: the round must still be there. After 1.1 s more,
    // the press in FireAndFollow launches it.
    PullTrigger();
    EXPECT_EQ(launcher.ammo, 1);
    RunSeconds(1.1f);
    EXPECT_TRUE(IsNear(FireAndFollow().end, {120, 0, 0}, 3));
}

TEST_F(JavelinTest, AMissileThatFindsItsTargetBehindItStopsSteering) {
    Vehicle& tank = AddTank({150, 0, 0});
    AimAt({150, 0, 0});
    RunSeconds(2.3f);
    PullTrigger();
    const Ref<JavelinMissile> missile = Scenes::Find<JavelinMissile>();
    ASSERT_TRUE(RunUntil([&] { return missile->diving; }, 5));
    RunSeconds(1.5f);
    EXPECT_FALSE(missile->missing);
    // Subtracting the velocity puts the tank one second of flight behind the missile.
    tank.Object().SetPosition(missile->Object().Position() - missile->velocity);
    RunFrames(2);
    EXPECT_TRUE(missile->missing);
}

TEST_F(JavelinTest, AMissileWhoseTargetIsGoneFliesOnToWhereItWas) {
    Vehicle& tank = AddTank({120, 0, 0});
    AimAt({120, 0, 0});
    RunSeconds(2.3f);
    // The delay keeps the tank alive for the launch and removes it during the flight.
    Destroy(&tank.Object(), 1);
    EXPECT_TRUE(IsNear(FireAndFollow().end, {120, 0, 0}, 3));
}

}  // namespace
}  // namespace anvil
