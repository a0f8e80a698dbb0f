/*
 * Computes world poses on demand: a write marks the subtree stale, and the next read rebuilds the
 * pose from the parent's. A PoseSource works the same way and writes its local poses when one of
 * them is first needed. World setters convert into the parent's space and end in EditLocal.
 */
#include "engine/scene/scene_object.h"

namespace anvil {

void PoseSource::MarkStale(SceneObject& root) {
    stale = true;
    root.MarkMoved();
}

void SceneObject::RunPoseSource() const {
    // Cleared first, since WritePose sets local poses through EditLocal, which would otherwise
    // call back in here without end.
    poseSource->stale = false;
    poseSource->WritePose();
}

void SceneObject::ComputeWorld() const {
    // In this order, since the pose source may move the parent as well.
    const Pose& own = Local();
    const Pose* outer = parent ? &parent->World() : nullptr;
    // A parent at x 10 with scale 2 and no rotation puts a child with local x 1 at world x 12.
    world = !outer ? own
                   : Pose{outer->position + outer->rotation * Scale(own.position, outer->scale),
                          outer->rotation * own.rotation, Scale(outer->scale, own.scale)};
    worldStale = false;
}

void SceneObject::MarkMoved() {
    // The descendants of a stale object are stale too, so repeated moves cost one walk, and
    // OnMoved is not repeated until the world pose has been read again.
    if (worldStale) return;
    worldStale = true;
    if (watchesMoves)
        for (Component* component : components)
            if (component->HasHook(Hook::Moved)) component->OnMoved();
    for (SceneObject* child : children) child->MarkMoved();
}

SceneObject::Pose& SceneObject::EditLocal() {
    // A pose that is still to be written would overwrite this change.
    Local();
    // OnMoved runs in here, before the caller writes the new value through the reference.
    MarkMoved();
    return local;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    EditLocal().position = position;
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    EditLocal().rotation = rotation;
}

void SceneObject::SetLocalScale(Vector3 scale) {
    EditLocal().scale = scale;
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation) {
    Pose& pose = EditLocal();
    pose.position = position;
    pose.rotation = rotation;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation((parent ? parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 SceneObject::InverseTransformVector(Vector3 vector) const {
    const Vector3 scale = WorldScale();
    Vector3 result = InverseTransformDirection(vector);
    // An axis scaled to 0 gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) result[axis] = scale[axis] == 0 ? 0 : result[axis] / scale[axis];
    return result;
}

}  // namespace anvil
