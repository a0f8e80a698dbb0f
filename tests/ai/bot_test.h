#pragma once

#include <utility>

#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "content/bots/bot.h"
#include "foundation/color_scheme.h"
#include "support/battle_test.h"
#include "weapons/weapon.h"

namespace anvil {

/// A battle into which a test puts single bots.
class BotTest : public BattleTest {
protected:
    /// Alive and facing along z, in a squad of its own that gives no orders.
    AiActorController& SpawnBot(int team, Vector3 position, const std::vector<std::string>& loadout = {"RK-44"}) {
        auto& bot = Template::Load(BOT_TEMPLATE).Instantiate(position, {}).Require<AiActorController>();
        Actor& soldier = *bot.actor;
        soldier.SetTeam(team);
        RunFrames();
        soldier.SpawnAt(position);
        for (Weapon* weapon : std::exchange(soldier.weapons, {})) DestroyNow(weapon ? &weapon->Object() : nullptr);
        soldier.hasAmmoBox = soldier.hasMedipack = false;
        for (int slot = 0; const std::string& name : loadout)
            soldier.SpawnWeapon(WeaponManager::EntryNamed(name), slot++);
        soldier.SwitchToFirstAvailableWeapon();
        Squad::Create({&bot}, INFINITE);
        return bot;
    }

    /// The same, but it does only what the test tells it to.
    AiActorController& SpawnPuppet(int team, Vector3 position, const std::vector<std::string>& loadout = {"RK-44"}) {
        AiActorController& bot = SpawnBot(team, position, loadout);
        bot.StopAllRoutines();
        return bot;
    }

    /// Takes the bots out of their squads into a new one that gives orders at once, unless told otherwise.
    static std::shared_ptr<Squad> Group(const Squad::Members& bots, float timeUntilReady = 0) {
        for (const auto& bot : bots) bot->squad->DropMember(bot);
        return Squad::Create(bots, timeUntilReady);
    }

    static float GroundDistance(Vector3 a, Vector3 b) { return (a - b).WithY(0).Length(); }
};

}  // namespace anvil
