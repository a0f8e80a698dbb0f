#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/math/vector.h"

// A test's fingers on the widgets. Each call runs the frames that its gesture takes.
namespace anvil {

void TapAt(Engine& engine, Vector2 position);
/// Through real hit-testing: fails the test when no finger reaches the control.
void Tap(Engine& engine, const std::string& control);
/// From the control's centre, in a few even steps.
void Drag(Engine& engine, const std::string& control, Vector2 pixels);

/// Whether a text that contains `part` is on the screen.
bool Shows(const std::string& part);

}  // namespace anvil
