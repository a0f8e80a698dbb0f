/*
 * Answers a soldier's questions from public fields and logs the notices he sends, so a test can
 * steer him without input or AI. The fields are read afresh at each question, so a change counts
 * from the next one on. The questions change nothing, and the notices touch only the log and
 * `inputEnabled`.
 */
#pragma once

#include <string>
#include <vector>

#include "actors/actor_controller.h"

namespace anvil {

/// Drives a soldier with whatever a test has written into its fields, and records the notices it gets.
class ScriptedController : public ActorController {
public:
    /// Read when the soldier is created.
    bool localPlayer = false;
    // Needs no unit length, as FacingDirection normalises it: (0, 0, 5) faces like (0, 0, 1).
    Vector3 facing = Vector3::FORWARD;
    Vector3 velocity;
    Vector3 swimInput;
    /// For cars, tanks and boats.
    Vector2 driveInput;
    Vector4 helicopterInput;
    float lean = 0;
    bool useMuzzleDirection = false;
    // The defaults describe an idle soldier who stands on the ground and has no button pressed.
    bool onGround = true;
    bool projectToGround = true;
    bool fire = false;
    bool crouch = false;
    // What EndCrouch answers. It does not depend on `crouch`, so a test can let go of crouching
    // and still refuse to let him stand.
    bool canStandUp = true;
    bool aiming = false;
    bool reload = false;
    bool sprinting = false;
    bool groupedUp = false;
    Ref<SpawnPoint> spawnPoint;
    Ref<SceneObject> weaponParent;
    WeaponManager::LoadoutSet loadout;

    /// The names of the notices, in order.
    std::vector<std::string> notices;
    // Follows the latest EnableInput or DisableInput, and is false before the first.
    bool inputEnabled = false;

    bool IsLocalPlayer() const override { return localPlayer; }
    Vector3 FacingDirection() override { return facing.Normalized(); }
    bool UseMuzzleDirection() override { return useMuzzleDirection; }
    Vector3 Velocity() override { return velocity; }
    bool OnGround() override { return onGround; }
    bool Fire() override { return fire; }
    bool ProjectToGround() override { return projectToGround; }
    Vector3 SwimInput() override { return swimInput; }
    Vector2 BoatInput() override { return driveInput; }
    Vector2 CarInput() override { return driveInput; }
    Vector4 HelicopterInput() override { return helicopterInput; }
    float Lean() override { return lean; }
    bool Crouch() override { return crouch; }
    bool Aiming() override { return aiming; }
    bool Reload() override { return reload; }
    bool IsSprinting() override { return sprinting; }
    SpawnPoint* SelectedSpawnPoint() override { return spawnPoint; }
    SceneObject* WeaponParent() override { return weaponParent; }
    WeaponManager::LoadoutSet GetLoadout() override { return loadout; }
    bool IsGroupedUp() override { return groupedUp; }

    // The arguments of a notice are dropped, so a test can check which notices came, how often and
    // in what order, but not their values.
    void SwitchedToWeapon(Weapon*) override { Note("SwitchedToWeapon"); }
    void ReceivedDamage(float, float, Vector3, Vector3, Vector3) override { Note("ReceivedDamage"); }
    void DisableInput() override {
        inputEnabled = false;
        Note("DisableInput");
    }
    void EnableInput() override {
        inputEnabled = true;
        Note("EnableInput");
    }
    void StartSeated(Seat*) override { Note("StartSeated"); }
    void EndSeated(Vector3, Quaternion) override { Note("EndSeated"); }
    void StartRagdoll() override { Note("StartRagdoll"); }
    void GettingUp() override { Note("GettingUp"); }
    void EndRagdoll() override { Note("EndRagdoll"); }
    void Die() override { Note("Die"); }
    void SpawnAt(Vector3) override { Note("SpawnAt"); }
    void ApplyRecoil(Vector3) override { Note("ApplyRecoil"); }
    void StartCrouch() override { Note("StartCrouch"); }
    bool EndCrouch() override {
        // Noted even when the answer is no, so the notice alone does not mean that he stood up.
        Note("EndCrouch");
        return canStandUp;
    }

private:
    // Repeats are kept and nothing here empties the list, so a test that wants only the later
    // notices clears it itself.
    void Note(std::string notice) { notices.push_back(std::move(notice)); }
};

}  // namespace anvil
