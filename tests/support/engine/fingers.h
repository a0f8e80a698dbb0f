#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math/vector.h"

// A test's fingers on the widgets. Each call runs the frames that its gesture takes.
namespace anvil {

void TapAt(Engine& engine, Vector2 position);
/// Through real hit-testing: fails the test when no finger reaches the control.
void Tap(Engine& engine, const std::string& control);
/// From the control's centre, in a few even steps.
void Drag(Engine& engine, const std::string& control, Vector2 pixels);

/// What is amiss with the controls that a finger can reach, at the reference screen's shape, a long phone's and a
/// tablet's: two that overlap, or one that a finger does not reach all over. The look area under them all, and the
/// deploy screen's spawn points on the minimap, are left out. Puts the screen's size back.
std::vector<std::string> CrowdedControls();

/// Whether a text that contains `part` is on the screen.
bool Shows(const std::string& part);

}  // namespace anvil
