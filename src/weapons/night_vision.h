#pragma once

#include "actors/toggleable_item.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"

namespace anvil {

class Canvas;
class RawImage;

/// Goggles that switch the level to night-vision lighting and grain, behind a black flash. They work for the player
/// only.
class NightVision : public ToggleableItem {
public:
    Color blendColor;
    Ref<RawImage> blackOverlay;
    AudioClipPtr enableClip;
    AudioClipPtr disableClip;
    /// The goggles are switched on.
    bool enabled = false;
    Action toggleAction{0.5f};
    Ref<Canvas> canvas;

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void Equip(Actor* newUser) override;
    void Toggle() override;
};

}  // namespace anvil
