#pragma once

#include <string_view>

#include "weapons/projectile.h"

namespace anvil {

/// A thrown bag. It moves on the rigid body beside it, and offline serves the soldiers round it until it expires.
/// Online it is only a marker: the room server decides who is served.
class ResupplyBag : public Projectile {
public:
    static constexpr float RESUPPLY_RATE = 3;
    static constexpr float RESUPPLY_RANGE = 6;
    /// Scenery that a bag settles on online, besides the level's own layer.
    static constexpr int PLATFORM_LAYER = 18;

    virtual void Resupply() = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
};

class Medipack : public ResupplyBag {
public:
    /// Of its entry in the weapon catalogue.
    static constexpr std::string_view name = "MEDIPACK";

    /// Seconds of its life that each healed soldier costs.
    float reducedLifetimePerResupply = 5;

    void Resupply() override;
};

class Ammobox : public ResupplyBag {
public:
    static constexpr std::string_view name = "AMMO BAG";

    void Resupply() override;
};

/// Marks the stand-in for another player's medic bag.
class RemoteMedicPack : public Component {};

}  // namespace anvil
