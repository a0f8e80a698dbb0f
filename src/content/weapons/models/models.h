#pragma once

#include "content/weapons/models/weapon_model.h"

namespace anvil {

// Automatic weapons
WeaponModel ModernAssaultRifle();
WeaponModel WoodenAssaultRifle();
WeaponModel CompactCarbine();
WeaponModel SilencedSubmachineGun();
WeaponModel LightMachineGun();

// Service rifles, the shotgun and the pistol
WeaponModel SelfLoadingRifle();
WeaponModel BoltCarbine();
WeaponModel LongBoltRifle();
WeaponModel PumpShotgun();
WeaponModel Pistol();

// Rifles with telescopes
WeaponModel MarksmanRifle();
WeaponModel ChassisSniperRifle();
WeaponModel ThumbholeSniperRifle();
WeaponModel HeavySniperRifle();

// Launchers
WeaponModel RocketLauncher();
WeaponModel GuidedLauncher();

// Gear
WeaponModel FragGrenade();
WeaponModel StickGrenade();
WeaponModel MedicBag();
WeaponModel AmmunitionBag();
WeaponModel CombatKnife();
WeaponModel SteelWrench();
WeaponModel GoldenWrench();
WeaponModel FieldGlasses();
WeaponModel NightGoggles();

/// A rocket in flight, along z with its tip at the origin.
MeshPtr FlyingRocketMesh();
/// How far below the hand that carries it a bag's underside is.
inline constexpr float BAG_DROP = 0.2f;

}  // namespace anvil
