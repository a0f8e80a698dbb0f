#pragma once

#include "engine/math/curve.h"
#include "engine/math/shapes.h"
#include "engine/scene/scene_object.h"

namespace anvil {

class Actor;
struct RaycastHit;

enum class ProjectileType { Normal, MedicPack, AmmoPack };

/// A bullet, and the base of everything else that is fired or thrown. It is no physics body: it advances by one ray
/// cast a frame, and ends at its first impact or when its lifetime is over.
class Projectile : public Component {
public:
    static constexpr int LEVEL_LAYER = 0;
    /// Everything but the seats.
    static constexpr LayerMask HIT_MASK = ~MaskOf(11);
    static constexpr float LAUNCH_SPEED = 800;
    static constexpr float PIERCING_RANGE = 2;
    static constexpr float PASS_PLAYER_MAX_SOUND_DISTANCE = 15;

    struct Configuration {
        /// The launch replaces it with `LAUNCH_SPEED`, but bots lead their targets by the authored value.
        float speed = 300;
        float impactForce = 200;
        float lifetime = 2;
        float damage = 70;
        float balanceDamage = 60;
        float impactDecalSize = 0.2f;
        /// Reaches soldiers in enclosed seats.
        bool piercing = false;
        bool makesFlybySound = false;
        float flybyPitch = 1;
        float dropoffEnd = 300;
        /// The damage factor from the muzzle, at 0, to `dropoffEnd` metres, at 1.
        Curve damageDropOff{{0, 1}};
        ProjectileType projectileType = ProjectileType::Normal;
    };

    Configuration configuration;
    Vector3 velocity;
    float expireTime = 0;
    bool ballistSimulation = true;
    Ref<Actor> source;
    bool travellingTowardsPlayer = false;
    float travelDistance = 0;
    /// Online, the shooter's shot number, by which the server matches a damage report to its shot.
    int damageServerMask = 0;
    Ref<Actor> firedMark;
    /// What counts as ground under a thrown bag.
    LayerMask sceneObjectRayMask = MaskOf(LEVEL_LAYER);
    /// Shows a bullet's impact. Optional.
    void (*impactEffect)(const RaycastHit& hit) = nullptr;

    /// The launch.
    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void Travel(Vector3 delta);
    /// Answers whether the hit ended the flight. One that did not may have moved the projectile past the obstacle.
    virtual bool Hit(const Ray& ray, const RaycastHit& hitInfo);
    virtual void SpawnDecal(const RaycastHit& hitInfo);
    virtual float Damage() const { return DamageDropOff() * configuration.damage; }
    virtual float BalanceDamage() const { return DamageDropOff() * configuration.balanceDamage; }
    float DamageDropOff() const;

private:
    void SoundIfPassingPlayer(Vector3 from);
    void PushAndSound(const RaycastHit& hit);
};

}  // namespace anvil
