#pragma once

namespace anvil {

/// The frame loop's clocks, in seconds. They stand still within a frame, and only the loop moves them, so that a run
/// can be repeated exactly.
class Time {
public:
    static constexpr float FIXED_STEP = 1.0f / 30;
    /// After a stall the game goes on from where it was, instead of leaping.
    static constexpr float MAX_DELTA = 1.0f / 3;

    /// Game time, which follows the time scale. Inside a fixed step, the time of that step.
    static float Now() { return static_cast<float>(Precise()); }
    static double Precise() { return clocks.inFixedStep ? clocks.fixed : clocks.game; }
    /// The game time that this frame covers; inside a fixed step, `FIXED_STEP`.
    static float Delta() { return clocks.inFixedStep ? FIXED_STEP : clocks.delta; }
    static float SinceSceneLoad() { return static_cast<float>(Precise() - clocks.sceneLoaded); }

    /// Real time: the frames' durations added up, whatever the time scale.
    static float Real() { return static_cast<float>(clocks.real); }
    static double PreciseReal() { return clocks.real; }
    static float RealDelta() { return clocks.realDelta; }

    static int FrameCount() { return clocks.frame; }
    static bool InFixedStep() { return clocks.inFixedStep; }
    /// How far game time is past the last fixed step, as a share of a step.
    static float FixedStepFraction();

    /// 0 stops game time and the fixed steps. Takes effect with the next frame.
    static float Scale() { return clocks.scale; }
    static void SetScale(float scale);

private:
    friend class Engine;
    friend class Scenes;

    struct Clocks {
        double game = 0;
        double fixed = 0;
        double real = 0;
        double sceneLoaded = 0;
        float delta = FIXED_STEP;
        float realDelta = FIXED_STEP;
        float scale = 1;
        int frame = 0;
        bool inFixedStep = false;
    };

    static void BeginFrame(float realDelta);
    /// Enters the next fixed step if one is due, and otherwise leaves the last.
    static bool NextFixedStep();

    static Clocks clocks;
};

}  // namespace anvil
