#pragma once

#include "engine/scene/scene_object.h"
#include "weapons/scoped_weapon.h"

namespace anvil {

class RawImage;
class Vehicle;

/// A launcher that fires a guided missile, and only with a lock: two seconds of tracking a vehicle, or a point on the
/// ground that a press of the trigger has marked.
class Javelin : public ScopedWeapon {
public:
    static constexpr float MAX_DISTANCE = 1000;
    static constexpr LayerMask TARGET_LOS_MASK = MaskOf(0);
    /// The cosine of the lock cone's half angle.
    static constexpr float LOCK_ON_DOT = 0.99f;
    static constexpr LayerMask TARGET_LAYER_MASK = MaskOf(0) | MaskOf(8) | MaskOf(10) | MaskOf(12);

    /// Looks along the lock cone.
    Ref<SceneObject> pointSampler;
    Ref<RawImage> lockImage;
    Ref<RawImage> targetImage;
    TexturePtr lockingTexture;
    TexturePtr lockedTexture;
    Ref<Renderer> crosshair;
    bool hasManualTarget = false;
    bool lockingOnManualTarget = false;
    Ref<Vehicle> target;
    Vector3 manualTargetPoint;
    Action lockOnAction{2};
    /// How long a lock outlasts its target's leaving the cone.
    Action lockOnStayAction{1};

    void OnAfterFrame() override;
    void Fire(Vector3 direction, bool useMuzzleDirection) override;
    void SetAiming(bool value) override;
    Projectile* SpawnProjectile(Vector3 direction) override;
    void Unholster() override;
    bool CanBeAimed() const override { return ScopedWeapon::CanBeAimed() && HasLoadedAmmo(); }

    bool IsInFov(Vector3 point) const;
    /// The first of the sorted targets that is inside the cone and in sight, or none.
    Vehicle* FindTarget() const;
    /// Enemies before the others, and the nearest first.
    std::vector<Vehicle*> GetSortedTargets() const;
    bool IsLocking() const { return target || lockingOnManualTarget; }
    bool HasLock() { return IsLocking() && lockOnAction.Done(); }

private:
    void Track();
    void ShowLock();
};

}  // namespace anvil
