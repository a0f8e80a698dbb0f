/*
 * Advances the clocks: each frame first adds its scaled time to the game clock, then fixed steps
 * are taken until the fixed clock has caught up.
 */
#include "engine/scene/time.h"

#include "engine/math/scalar.h"

namespace anvil {
namespace {

constexpr float SNAP_TOLERANCE = 0.002f;
constexpr float MAX_SCALE = 100;
constexpr double ROUNDING = 1e-6;

}  // namespace

Time::Clocks Time::clocks;

float Time::FixedStepFraction() {
    // The rounding allowance can put the fixed clock slightly ahead, so the share could fall below
    // 0.
    return Clamp01(static_cast<float>(clocks.game - clocks.fixed) / FIXED_STEP);
}

void Time::SetScale(float scale) {
    // NaN fails the comparison too and becomes 0.
    clocks.scale = scale > 0 ? Min(scale, MAX_SCALE) : 0;
}

void Time::BeginFrame(float realDelta) {
    // At 30 frames a second, jitter would give some frames two steps and others none.
    if (std::abs(realDelta - FIXED_STEP) < SNAP_TOLERANCE) realDelta = FIXED_STEP;
    ++clocks.frame;
    clocks.realDelta = realDelta;
    clocks.real += realDelta;
    // A stall of one second adds 1 to real time, but only a third to game time at scale 1.
    clocks.delta = Min(realDelta, MAX_DELTA) * clocks.scale;
    clocks.game += clocks.delta;
}

bool Time::NextFixedStep() {
    clocks.inFixedStep = clocks.fixed + FIXED_STEP <= clocks.game + ROUNDING;
    if (clocks.inFixedStep) clocks.fixed += FIXED_STEP;
    return clocks.inFixedStep;
}

}  // namespace anvil
