#pragma once

#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace anvil {

/// For whoever works on a scene: the key I loads it again.
class RestartLevel : public Component {
public:
    void OnFrame() override {
        if (Input::GetKeyDown(Key::I)) Scenes::Load(Scenes::Current().buildIndex);
    }
};

}  // namespace anvil
