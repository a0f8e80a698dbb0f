#pragma once

#include "foundation/color_scheme.h"
#include "support/battle_test.h"
#include "weapons/weapon.h"

namespace anvil {

/// A shooting range: a blue shooter at the origin, whose weapons point exactly where the test says.
class RangeTest : public BattleTest {
protected:
    static constexpr Vector3 EYES{0, 1.5f, 0};
    static constexpr Vector3 CHEST{0, 1.15f, 0};

    void SetUp() override { StartBattle(); }

    /// Replaces the shooter, and waits until his first weapon is drawn.
    Weapon& Arm(const std::vector<std::string>& loadout, bool asPlayer = true) {
        if (shooter) DestroyNow(&shooter->Object());
        shooter = AddSoldier(TEAM_BLUE, loadout, asPlayer);
        hands = SceneObject::Create("Hands", EYES);
        Script().weaponParent = hands;
        shooter->SpawnAt({});
        RunSeconds(1);
        return *shooter->activeWeapon;
    }

    template <class Kind>
    Kind& Arm(const std::string& name, bool asPlayer = true) {
        return dynamic_cast<Kind&>(Arm({name}, asPlayer));
    }

    ScriptedController& Script() const { return ScriptOf(*shooter); }

    void PointAt(Vector3 point) const {
        hands->LookAt(point);
        Script().facing = point - shooter->WeaponMuzzlePosition();
    }

    void HoldTrigger(float seconds) {
        Script().fire = true;
        RunSeconds(seconds);
        Script().fire = false;
        RunFrames();
    }
    void PullTrigger() { HoldTrigger(Time::FIXED_STEP); }

    void PressReload() {
        Script().reload = true;
        RunFrames();
        Script().reload = false;
    }

    /// A red soldier who stands still and survives anything, so that `Wounds` can tell what hit him.
    Actor& AddTarget(Vector3 position) {
        Actor& target = SpawnSoldier(TEAM_RED, position);
        target.health = TARGET_HEALTH;
        RunSeconds(0.5f);
        return target;
    }
    static float Wounds(const Actor& target) { return TARGET_HEALTH - target.health; }

    Ref<Actor> shooter;
    Ref<SceneObject> hands;

private:
    static constexpr float TARGET_HEALTH = 10000;
};

}  // namespace anvil
