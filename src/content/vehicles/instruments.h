#pragma once

#include "engine/scene/scene_object.h"

// Sights and dials that float before a viewer, who is at the parent's origin and looks along its +z. Each is made
// inactive, to be the `hud` of a seat.

namespace anvil {

SceneObject& AddGunSight(SceneObject& parent);
/// Range marks, and a dial that shows which way the hull points under the tower.
SceneObject& AddTankSight(SceneObject& parent, SceneObject& hull, SceneObject& tower);
/// The guns' line, level wings about it, the horizon, and where the helicopter is really going.
SceneObject& AddFlightInstruments(SceneObject& parent, Vector3 eye);

}  // namespace anvil
