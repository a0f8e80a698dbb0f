#pragma once

#include "engine/math/quaternion.h"

namespace anvil {

class SceneObject;

/// Turns the first-person view by the look input. Only the camera's parent turns; the body keeps its rotation.
class MouseLook {
public:
    /// The pitch stops this many degrees short of straight up and straight down.
    static constexpr float ROTATION_PADDING = 3;

    /// Stops every look in the program; the pause menu sets it.
    static inline bool paused = false;
    static void ResetStatics() { paused = false; }

    void Init(const SceneObject& character, const SceneObject& camera);
    void LookRotation(const SceneObject& character, SceneObject& camera, float aimx, float aimy);

    /// Degrees per unit of look input.
    float XSensitivity = 2;
    float YSensitivity = 2;
    float sensitivityMultiplier = 1;
    bool invertY = false;
    bool clampVerticalRotation = true;
    float MinimumX = -90;
    float MaximumX = 90;
    bool smooth = false;
    float smoothTime = 5;
    bool enabled = true;

private:
    Quaternion m_CharacterTargetRot;
    Quaternion m_CameraTargetRot;
};

}  // namespace anvil
