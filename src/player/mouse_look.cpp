#include "player/mouse_look.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace anvil {

void MouseLook::Init(const SceneObject& character, const SceneObject& camera) {
    m_CharacterTargetRot = character.LocalRotation();
    m_CameraTargetRot = camera.LocalRotation();
}

void MouseLook::LookRotation(const SceneObject& /*character*/, SceneObject& camera, float aimx, float aimy) {
    if (!enabled || paused) return;
    const float yaw = aimx * XSensitivity * sensitivityMultiplier;
    const float pitch = aimy * YSensitivity * sensitivityMultiplier * (invertY ? -1.0f : 1.0f);

    Vector3 angles = camera.LocalEulerAngles();
    // Signed, so that a hard flick across the 0/360 seam meets the limit too instead of turning the view over.
    angles.x = DeltaAngle(0, angles.x) - pitch;
    angles.y += yaw;
    if (clampVerticalRotation) {
        constexpr float LIMIT = 90 - ROTATION_PADDING;
        angles.x = Clamp(angles.x, -LIMIT, LIMIT);
    }

    m_CameraTargetRot = Quaternion::Euler(angles);
    camera.SetLocalRotation(smooth ? Slerp(camera.LocalRotation(), m_CameraTargetRot, smoothTime * Time::Delta())
                                   : m_CameraTargetRot);
}

}  // namespace anvil
