#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace anvil {

class Slider;
class Text;

/// The look area: a finger dragged over it turns the view. Its sibling "SliderModifier" sets the sensitivity.
class InputAimerAixs : public Component, public PointerHandler {
public:
    static inline Ref<InputAimerAixs> ins;
    static inline bool IsTouch = false;
    /// The last touch was ended by the system, not by the player.
    static inline bool TouchCancelled = false;
    /// Untouched, as before any canvas was made.
    static void ResetStatics() { IsTouch = TouchCancelled = false; }

    /// This frame's drag as a share of the screen, times the sensitivity. Zero again once the frame's hooks have run.
    static Vector2 GetAixsDelta() { return ins ? ins->pos_begin : Vector2(); }

    void OnCreate() override;
    void OnDisable() override { Release(); }
    void OnAfterFrame() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float GlobalScale = 1;

private:
    void Release();
    void ShowSensitivity() const;

    Vector2 pos_begin;
    Ref<Slider> sensitivity;
    Ref<Text> sensitivityText;
};

}  // namespace anvil
