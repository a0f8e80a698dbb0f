/*
 * Gives a soldier his weapons and runs them: drawing, switching, firing, aiming, reloading and
 * resupply. Each weapon sits in a numbered slot, with its spare rounds in `spareAmmo` under the
 * same number, while the loaded rounds belong to the weapon itself. `activeWeapon` is the one in
 * hand; it may instead belong to a seat, and then it has no slot. `HolsterActiveWeapon` clears it
 * and `Unholster` sets it, so a switch calls them in that order. Bots skip the first-person and
 * interface work.
 */
#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/resupply_bags.h"
#include "actors/toggleable_item.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/render/renderer.h"
#include "foundation/color_scheme.h"
#include "player/touch/input_canvas_root.h"
#include "ui/battle/ingame_ui.h"
#include "ui/battle/weapon_bag_ui.h"
#include "vehicles/seat.h"

namespace anvil {
namespace {

/// How many slots the next and previous buttons look at.
constexpr int WEAPON_CYCLE_REACH = 3;
constexpr float HEALTH_PER_RESUPPLY = 30;
constexpr Vector3 THIRD_PERSON_ANGLES{0, 0, -90};

bool IsLowOnSpares(const Weapon& weapon, int spare) {
    // Low means half the full supply or less, in whole numbers: of 90 spares, 45 is low and 46 is
    // not; of 5, the limit is 2.
    return !weapon.HasInfiniteSpareAmmo() && weapon.configuration.spareAmmo / 2 >= spare;
}

void StripToThirdPerson(Weapon& weapon) {
    DestroyNow(weapon.Object().Get<Animator>());
    if (SceneObject* model = weapon.thirdPersonTransform) {
        model->SetLocalPose(weapon.thirdPersonOffset, Quaternion::Euler(THIRD_PERSON_ANGLES));
        model->SetLocalScale(Vector3::ONE * weapon.thirdPersonScale);
    }
    weapon.CullFpsObjects();
}

}  // namespace

void Actor::SpawnLoadoutWeapons() {
    // `SpawnWeapon` only ever raises these flags, so those of the last loadout must be cleared
    // first.
    hasMedipack = hasAmmoBox = false;
    if (!aiControlled && InGameWeaponBagUI::ins) InGameWeaponBagUI::ins->Unbind();
    const WeaponManager::LoadoutSet loadout = controller->GetLoadout();
    int slot = 0;
    // The order here fixes the slot numbers, from primary at 0 to the third gear at 4. An empty
    // entry still uses up its number.
    for (const auto& entry : {loadout.primary, loadout.secondary, loadout.gear1, loadout.gear2, loadout.gear3})
        SpawnWeapon(entry, slot++);
    SwitchToFirstAvailableWeapon();
}

void Actor::SpawnWeapon(const WeaponManager::EntryPtr& entry, int slotNumber) {
    // Comes before the check for an empty entry, so that an empty entry clears the slot of the old
    // weapon.
    if (Weapon* previous = weapons.at(slotNumber)) DropWeapon(previous);
    if (!entry) return;

    // A bot gets the simpler model where the weapon has one, and the full one otherwise.
    const bool plain = aiControlled && entry->thirdPersonTemplate;
    SceneObject& made = (plain ? entry->thirdPersonTemplate : entry->template_).Instantiate();
    made.name = entry->name;
    Weapon& weapon = made.Require<Weapon>();
    weapon.entry = entry;
    if (aiControlled) {
        StripToThirdPerson(weapon);
    } else {
        weapon.AssignFpAudioMix();
        if (InGameWeaponBagUI::ins) InGameWeaponBagUI::ins->SpawmWeapon(entry, slotNumber, &weapon);
    }
    weapon.FindRenderers(aiControlled);
    weapon.Equip(this);
    made.AttachTo(controller->WeaponParent());
    if (aiControlled) {
        // A bot's weapon takes its bounds from his body renderer.
        for (const Ref<Renderer>& renderer : weapon.renderers) renderer->boundedBy = skinnedRenderer.Get();
    }

    weapon.slot = slotNumber;
    weapon.ammo = weapon.configuration.ammo;
    weapons[slotNumber] = weapon;
    spareAmmo[slotNumber] = weapon.configuration.spareAmmo;
    // Toggleable items stay active and are never held. Other weapons are switched off below until
    // `Unholster` activates them.
    if (weapon.IsToggleable()) return;

    made.SetActive(false);
    if (entry->name == Ammobox::name) {
        ammoBoxSlot = slotNumber;
        hasAmmoBox = true;
    } else if (entry->name == Medipack::name) {
        medipackSlot = slotNumber;
        hasMedipack = true;
    }
}

void Actor::SwitchToFirstAvailableWeapon() {
    for (int slot = 0; slot < WEAPON_SLOTS; ++slot) {
        // Toggleable items are passed over, since they cannot be the weapon in hand. With nothing
        // else carried, nothing changes.
        if (!weapons[slot] || weapons[slot]->IsToggleable()) continue;
        activeWeaponSlot = slot;
        return Unholster(weapons[slot]);
    }
}

void Actor::Unholster(Weapon* weapon) {
    weapon->Object().SetActive(true);
    // Set before the calls that follow, because `UpdateAmmoUi` reads it.
    activeWeapon = weapon;
    weapon->Unholster();
    controller->SwitchedToWeapon(weapon);
    if (HasControl && InputCancasRoot::ins) InputCancasRoot::ins->OnWeaponChanged(weapon);
    // A soldier on the `lqUpdate` path keeps his weapon active but undrawn.
    if (lqUpdate) weapon->Hide();
    if (aiControlled) return;

    if (IngameUi::instance) IngameUi::instance->SetWeapon(weapon);
    UpdateAmmoUi();
    if (Renderer* arms = weapon->Object().GetInChildren<SkinnedMeshRenderer>())
        arms->OwnMaterial().color = ColorScheme::TeamColor(team);
}

void Actor::HolsterActiveWeapon() {
    // Cleared before `Holster` runs, so anything that call sets off already finds no active
    // weapon. With empty hands this does nothing.
    if (Weapon* weapon = std::exchange(activeWeapon, nullptr)) weapon->Holster();
}

void Actor::DropWeapon(Weapon* weapon) {
    weapon->Object().SetParent(nullptr);
    weapon->Drop();
    if (activeWeapon == weapon) activeWeapon = nullptr;
    // Its object lasts until the end of the frame, but must not be drawn again meanwhile.
    for (Ref<Weapon>& carried : weapons)
        if (carried == weapon) carried = nullptr;
}

bool Actor::CanSelectWeapon() const {
    return !dead && !fallenOver && !ControllingVehicle();
}

void Actor::NextWeapon() {
    for (int step = 1; step <= WEAPON_CYCLE_REACH; ++step) {
        // The remainder wraps past the last slot to 0.
        const int slot = (activeWeaponSlot + step) % WEAPON_SLOTS;
        if (weapons[slot] && !weapons[slot]->IsToggleable()) return SwitchWeapon(slot);
    }
}

void Actor::PreviousWeapon() {
    for (int step = 1; step <= WEAPON_CYCLE_REACH; ++step) {
        // Adding the slot count first keeps the number from going negative, where a C++ remainder
        // would be negative too. From slot 0, one step back gives the last slot.
        const int slot = (activeWeaponSlot + WEAPON_SLOTS - step) % WEAPON_SLOTS;
        if (weapons[slot]) return SwitchWeapon(slot);
    }
}

void Actor::SwitchWeapon(int slot) {
    if (!CanSelectWeapon() || !HasWeaponInSlot(slot)) return;
    Weapon* weapon = weapons[slot];
    // Used in place: the weapon in hand stays there and `activeWeaponSlot` does not change.
    if (weapon->IsToggleable()) return dynamic_cast<ToggleableItem&>(*weapon).Toggle();
    if (weapon == activeWeapon) return;
    HolsterActiveWeapon();
    activeWeaponSlot = slot;
    Unholster(weapon);
}

void Actor::SwitchWeaponInternalLarge() {
    SwitchWeapon(0);
}

Vector3 Actor::WeaponMuzzlePosition() const {
    return activeWeapon ? activeWeapon->MuzzlePosition() : CenterPosition();
}

// Needs an active weapon. It runs firing first, then aiming, then reloading.
void Actor::UpdateWeapon() {
    Weapon& weapon = *activeWeapon;
    // In a seat that takes his own weapon away, he can fire only if the seat has one.
    const bool firing = !fallenOver && controller->Fire() && !(ControllingVehicle() && !seat->weapon);
    if (firing)
        weapon.Fire(controller->FacingDirection(), controller->UseMuzzleDirection());
    else if (wasFiring)
        weapon.StopFire();
    // Remembered so that `StopFire` is called once, on the first update after the trigger is let
    // go.
    wasFiring = firing;
    // Firing can cost him the weapon or change it. The rest must not then aim or reload one that
    // is no longer in his hands.
    if (activeWeapon != &weapon) {
        aiming = false;
        return;
    }

    // Once begun, aiming holds until `aimingAction` has run out, even if the button is let go
    // sooner; this stops a quick tap from flickering.
    aiming = (controller->Aiming() || !aimingAction.TrueDone()) && !fallenOver && weapon.CanBeAimed();
    if (aiming != weapon.aiming) {
        weapon.SetAiming(aiming);
        if (aiming) aimingAction.Start();
    }

    const bool asked = controller->Reload() && !weapon.AmmoFull() && weapon.HasSpareAmmo();
    // The player's empty weapon reloads by itself when spares remain, while a bot has to ask.
    if (asked || (!aiControlled && weapon.ammo <= 0 && weapon.GetSpareAmmo() > 0)) weapon.Reload(false);
}

// Answers 0 for null and for a weapon he does not carry in a slot, such as a mounted one.
int Actor::RemainingSpareAmmoFor(const Weapon* weapon) const {
    for (int slot = 0; weapon && slot < WEAPON_SLOTS; ++slot)
        if (weapons[slot].Get() == weapon) return spareAmmo[slot];
    return 0;
}

// Takes as many rounds as there are and answers how many: 30 asked of 12 gives 12 and leaves 0. A
// negative slot stands for no slot and gives 0.
int Actor::RemoveSpareAmmo(int howmuch, int slot) {
    if (slot < 0) return 0;
    int& spare = spareAmmo.at(slot);
    // A negative count is a marker, not a debt.
    const int taken = std::max(0, std::min(howmuch, spare));
    spare -= taken;
    if (!aiControlled) UpdateAmmoUi();
    return taken;
}

void Actor::AmmoChanged() {
    const Weapon* weapon = activeWeapon;
    // Only raises the flag. `ResupplyAmmo` is what lowers it, after looking at every slot.
    if (weapon && weapon->AllowsResupply() && IsLowOnSpares(*weapon, RemainingSpareAmmoFor(weapon)))
        needsResupply = true;
    if (!aiControlled) UpdateAmmoUi();
}

void Actor::ResupplyAmmo() {
    needsResupply = false;
    bool changed = false;
    for (int slot = 0; slot < WEAPON_SLOTS; ++slot) {
        const Weapon* weapon = weapons[slot];
        if (!weapon || !weapon->AllowsResupply()) continue;
        const int refilled =
            std::min(weapon->configuration.spareAmmo, spareAmmo[slot] + weapon->configuration.resupplyNumber);
        // The exchange stores the new count and compares the old one, so full weapons leave
        // `changed` false and the interface quiet.
        changed |= std::exchange(spareAmmo[slot], refilled) != refilled;
        needsResupply |= IsLowOnSpares(*weapon, refilled);
    }
    if (!changed) return;
    AmmoChanged();
    if (!aiControlled && IngameUi::instance) IngameUi::instance->Resupply();
}

bool Actor::ResupplyHealth() {
    const float healed = Min(health + HEALTH_PER_RESUPPLY, MAX_HEALTH);
    // Answers false when nothing was healed, because he is dead or already at full health.
    if (dead || healed == health) return false;
    health = healed;
    if (!aiControlled && IngameUi::instance) {
        UpdateHealthUi();
        IngameUi::instance->Heal();
    }
    return true;
}

void Actor::SyncResupplyHealth(int heath) {
    // Sets the health outright rather than adding to it, and also marks him alive.
    const bool changed = std::exchange(health, static_cast<float>(heath)) != static_cast<float>(heath);
    dead = false;
    if (changed && !aiControlled && !isRemote && IngameUi::instance) {
        UpdateHealthUi();
        IngameUi::instance->Heal();
    }
}

void Actor::SyncResupplyAmmo(int slot, int delta_ammo) {
    if (delta_ammo < 1 || !HasWeaponInSlot(slot)) return;
    Weapon& weapon = *weapons[slot];
    // The magazine is filled first and the rest goes to the spares, up to their limit. With 20 of
    // 30 loaded, 80 of 90 spare and 25 delivered, 10 are loaded, 10 become spares and 5 are lost.
    const int loaded = std::clamp(weapon.configuration.ammo - weapon.ammo, 0, delta_ammo);
    weapon.ammo += loaded;
    spareAmmo[slot] += std::min(delta_ammo - loaded, weapon.configuration.spareAmmo - spareAmmo[slot]);
    AmmoChanged();
}

void Actor::UpdateAmmoUi() {
    if (activeWeapon && IngameUi::instance)
        IngameUi::instance->SetAmmoText(activeWeapon->ammo, activeWeapon->GetSpareAmmo());
}

void Actor::UpdateHealthUi() {
    // Damage can take health below zero, but the display stops at 0.
    if (IngameUi::instance) IngameUi::instance->SetHealth(Max(health, 0));
}

}  // namespace anvil
