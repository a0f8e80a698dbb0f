#pragma once

#include "actors/actor_controller.h"

namespace anvil {

/// Drives the copy of another player's soldier from that player's last status, which its `sync`
/// holds. It sends nothing and decides no damage.
class RemoteActorController : public ActorController {
public:
    /// Authored: where the soldier's weapons hang.
    Ref<SceneObject> weaponParent;

    Vector3 FacingDirection() override;
    bool UseMuzzleDirection() override { return false; }
    Vector3 Velocity() override;
    bool OnGround() override { return true; }
    bool Fire() override;
    bool ProjectToGround() override { return true; }
    Vector3 SwimInput() override { return Vector3::LEFT; }
    Vector2 BoatInput() override { return {-1, 0}; }
    Vector2 CarInput() override;
    Vector4 HelicopterInput() override;
    float Lean() override { return 0; }
    bool Crouch() override;
    bool Aiming() override { return Fire(); }
    bool Reload() override;
    bool IsSprinting() override;
    SpawnPoint* SelectedSpawnPoint() override;
    SceneObject* WeaponParent() override { return weaponParent; }
    /// The same for every copy: no message tells what a player has chosen.
    WeaponManager::LoadoutSet GetLoadout() override;
    bool IsGroupedUp() override { return false; }

    void SwitchedToWeapon(Weapon*) override {}
    void ReceivedDamage(float, float, Vector3, Vector3, Vector3) override {}
    void DisableInput() override {}
    void EnableInput() override {}
    void StartSeated(Seat*) override {}
    void EndSeated(Vector3, Quaternion) override {}
    void StartRagdoll() override { IsRagdoll = true; }
    void GettingUp() override {}
    void EndRagdoll() override { IsRagdoll = false; }
    void Die() override;
    void SpawnAt(Vector3) override { ragdollAutokillAction.Start(); }
    void ApplyRecoil(Vector3) override {}
    void StartCrouch() override {}
    bool EndCrouch() override { return true; }

    void OnCreate() override;
    void OnFrame() override;

private:
    /// Runs out while the soldier lies fallen over.
    Action ragdollAutokillAction{60};
    /// The first frame has come.
    bool start = false;
};

}  // namespace anvil
