#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

// The buttons and toggles of the input canvas. Each keeps its own state, which `PlayerOperation` reads, and lets go of
// it when the canvas is hidden. A `setting_ok` is set once the control has shown its ad of this level.

namespace anvil {

class Image;
class InputAimerAixs;

/// A fire button. Of several, the one touched last decides.
class InputFire : public Component, public PointerHandler {
public:
    static inline Ref<InputFire> ins;
    static inline bool IsPressed = false;
    static inline Ref<InputFire> lastOpt;
    /// Released, as before any canvas was made.
    static void ResetStatics() {
        IsPressed = false;
        lastOpt = nullptr;
    }

    void OnCreate() override;
    void OnDisable() override { Press(false); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Optional: dragging the button then turns the view as well.
    Ref<InputAimerAixs> m_pInputAimerAixs;
    Ref<Image> m_pImage;
    bool isPressed = false;

private:
    void Press(bool pressed);
};

/// The aim toggle.
class InputFireStare : public Component, public PointerHandler {
public:
    static inline bool isPressed = false;

    static void ForceEndStare() { isPressed = false; }
    static void ResetStatics() { ForceEndStare(); }

    void OnCreate() override;
    void OnDisable() override { ForceEndStare(); }
    void OnPointerDown(const PointerEvent& event) override;

    bool setting_ok = false;
};

/// The run toggle. Any touch of the movement stick ends it.
class InputRun : public Component, public PointerHandler {
public:
    static inline Ref<InputRun> ins;

    static void ForceEndStare();

    void OnCreate() override;
    void OnDisable() override { Set(false); }
    void OnPointerDown(const PointerEvent& event) override;

    Ref<SceneObject> img_active;
    Ref<SceneObject> img_no_active;
    bool isPressed = false;
    bool setting_ok = false;

private:
    void Set(bool on);
};

/// A button that is pressed for as long as a finger rests on it.
class HeldButton : public Component, public PointerHandler {
public:
    void OnDisable() override { isPressed = false; }
    void OnPointerDown(const PointerEvent& /*event*/) override { isPressed = true; }
    void OnDrag(const PointerEvent& /*event*/) override { isPressed = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { isPressed = false; }

    bool isPressed = false;
};

/// The player's controller clears the press once it has seen it, so a resting finger jumps once.
class InputJump : public HeldButton {
public:
    static inline Ref<InputJump> ins;

    void OnCreate() override { ins = this; }
    void OnPointerDown(const PointerEvent& event) override;

    bool setting_ok = false;
};

class InputReload : public HeldButton {
public:
    static inline Ref<InputReload> ins;

    void OnCreate() override { ins = this; }
};

/// What the crouch and the prone toggle share. Switching one on switches the other off.
class StanceToggle : public Component, public PointerHandler {
public:
    void Set(bool on);

    void OnFirstFrame() override { Set(isPressed); }
    void OnDisable() override { Set(false); }
    void OnPointerDown(const PointerEvent& event) override;

    /// Optional; shown while the toggle is on.
    Ref<SceneObject> active;
    bool isPressed = false;
};

/// The crouch toggle.
class InputSquat : public StanceToggle {
public:
    static inline Ref<InputSquat> ins;

    static void ForceEnd();

    void OnCreate() override { ins = this; }
};

/// The prone toggle.
class InputCreep : public StanceToggle {
public:
    static inline Ref<InputCreep> ins;

    static void ForceEnd();
    /// Leaves the picture as it is.
    static void ForceEndStare();

    void OnCreate() override;
};

/// Holds the weapon slot that one of its buttons has asked for, until the player's controller takes it.
class InputSwitchWeapon : public Component {
public:
    static inline Ref<InputSwitchWeapon> ins;

    /// The slot plus 1; 0 for none.
    static int SwitchIndex() { return ins ? ins->switchIndex : 0; }
    static void SetSwitchIndex(int index);

    void OnCreate() override;
    void OnDisable() override { switchIndex = 0; }

private:
    int switchIndex = 0;
};

}  // namespace anvil
