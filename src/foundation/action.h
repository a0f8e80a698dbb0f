#pragma once

#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace anvil {

/// A one-shot timer in game time, for polling. One that was never started counts as done.
class Action {
public:
    explicit Action(float lifetime) : lifetime(lifetime) {}

    void Start() {
        end = Time::Now() + lifetime;
        lied = false;
    }
    void StartLifetime(float seconds) {
        lifetime = seconds;
        Start();
    }
    void Stop() {
        end = 0;
        lied = true;
    }

    /// Negative once the end has passed.
    float Remaining() const { return end - Time::Now(); }
    /// The share of the lifetime that has passed, 0 to 1.
    float Ratio() const { return lifetime == 0 ? 1 : Clamp01(1 - Remaining() / lifetime); }
    bool TrueDone() const { return end <= Time::Now(); }
    /// Answers false once more after the end, so that an effect which runs until `Done` gets to see a `Ratio` of 1.
    bool Done() {
        if (!TrueDone()) return false;
        const bool reported = lied;
        lied = true;
        return reported;
    }

    float lifetime;
    float end = 0;

private:
    bool lied = true;
};

}  // namespace anvil
