/*
 * Turns one kind of object at a steady rate and switches another off when its time runs out.
 */
#include "weapons/props.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"

namespace anvil {

void Rotate::OnFirstFrame() {
    rigidbody = Object().Get<Rigidbody>();
}

void Rotate::OnFixedStep() {
    rigidbody->MoveRotation(rigidbody->Rotation() * Quaternion::Euler(0, DEGREES_PER_SECOND * Time::Delta(), 0));
}

void AutoDisable::OnFrame() {
    if (m_fTime > 0) {
        m_fTime -= Time::Delta();
        return;
    }
    Object().SetActive(false);
    // Refilled here for the next activation.
    m_fTime = m_fMaxTime;
}

}  // namespace anvil
