#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/input/key.h"
#include "engine/math/random.h"

namespace anvil {

/// A player who has no idea what he is doing: he taps, drags and presses keys at random, several at once. He keeps a
/// random stream of his own, so that a seed always gives the same run.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random(seed) {}

    /// Queues the input of the next frame.
    void Act();
    /// Queues the lifting of every finger and key.
    void LetGo();

    /// The names of the controls that he has aimed at.
    const std::set<std::string>& Touched() const { return touched; }

private:
    struct Finger {
        Vector2 position;
        Vector2 stride;
        int framesLeft = 0;
    };

    void GoOnHolding();
    void PutFingerDown(Vector2 position, int frames, Vector2 stride);
    void HoldKey(Key key, int frames);
    std::optional<Vector2> AimAtAControl();
    Vector2 Anywhere();

    void TapAControl();
    void DragAControl();
    void DragAnywhere();
    void PressAGameKey();
    void PressAnyKey();
    void Type();
    void UseTheMouse();
    void SwitchWindows();
    void BoardAVehicle();

    RandomStream random;
    std::array<std::optional<Finger>, 4> fingers;
    /// With the frames that each is still held for.
    std::map<Key, int> keys;
    std::set<std::string> touched;
};

}  // namespace anvil
