#pragma once

#include <vector>

namespace anvil {

class AudioSource;

/// The mixer: once a frame it gives the device's voices to the loudest of the sounds that are playing. Until a device
/// is opened it only keeps their time.
class Audio {
public:
    /// Opens the system's sound device. Without one it logs a line, answers false, and the game goes on silently.
    static bool OpenDevice();
    /// Opens a device that mixes only on request, through `Listen`.
    static bool OpenLoopback();
    /// The next stretch of the loopback device's sound: left and right in turn, at `AudioClip::SAMPLE_RATE`.
    static std::vector<float> Listen(float seconds);

    /// The frame loop's step, after everything has moved.
    static void Update();
    /// Closes the device, and puts the listener's volume back.
    static void Stop();

private:
    friend class AudioSource;

    static void Enlist(AudioSource& source);
    static void Mix();
};

}  // namespace anvil
