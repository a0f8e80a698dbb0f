#pragma once

#include "engine/scene/template.h"

namespace anvil {

// The templates of everything that is fired or thrown. A call that takes a spec makes a new template: keep it in a
// static.

struct BulletSpec {
    float damage = 30;
    float balanceDamage = 25;
    /// The damage falls to `farShare` of itself over `range` metres.
    float range = 300;
    float farShare = 0.5f;
    float impactForce = 40;
    float lifetime = 1;
    /// Reaches soldiers in enclosed seats.
    bool piercing = false;
    /// A thick tracer and a deep fly-by.
    bool heavy = false;
};

Template MakeBullet(const BulletSpec& spec);

struct ShellSpec {
    /// To a vehicle that it strikes.
    float damage = 400;
    /// To soldiers, at the centre of the blast, falling to nothing at `blastRadius` metres.
    float blastDamage = 200;
    float blastRadius = 6;
    float lifetime = 2;
    /// A rocket has a motor, a light and a trail; a shell only a tracer.
    bool rocket = false;
};

Template MakeShell(const ShellSpec& spec);

const Template& GuidedMissileTemplate();
const Template& FragGrenadeTemplate();
const Template& StickGrenadeTemplate();
const Template& MedipackTemplate();
const Template& AmmoBagTemplate();

/// A whole, live grenade on `root`. Without a source it hurts nobody, and online it only plays its explosion.
void BuildFragGrenade(SceneObject& root);
/// A whole bag on `root`, which flies off along its forward axis at its configuration's speed.
void BuildMedipack(SceneObject& root);
void BuildAmmoBag(SceneObject& root);
/// Only the looks of a bag that lies on the ground, with `root` at its underside.
void AddMedipackModel(SceneObject& root);
void AddAmmoBagModel(SceneObject& root);

}  // namespace anvil
