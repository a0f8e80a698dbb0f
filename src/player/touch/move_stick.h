#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace anvil {

class Image;

/// Where a finger stands on a stick, in screen pixels.
struct StickDeflection {
    /// `authoredRadius` is in pixels of a screen of the reference width.
    StickDeflection(Vector2 centre, Vector2 touch, float authoredRadius);

    /// Degrees from 0 to 360, anticlockwise from the right.
    float angle;
    /// 0 at the centre, 1 at the rim and beyond.
    float ratio;
    /// The finger, held within the rim.
    Vector2 knob;
};

/// The movement stick. It snaps to eight directions, and pushes forward by itself while the run toggle is on.
class InputJoyStick : public Component, public PointerHandler {
public:
    /// The values of `setMode` and of the stored "OperationSetting".
    static constexpr int MODE_HIDDEN = 1;
    static constexpr int MODE_SHOWN = 2;

    static inline Ref<InputJoyStick> ins;

    /// Shows or hides the stick's pictures; it works the same either way. Any other mode keeps the last.
    void setMode(int mode);
    void SyncFromSettings();
    /// Steers by W A S D directly, for a build without the key map.
    void UpdatePCInput();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Image> mImgBg;
    Ref<Image> mImgCenter;
    float mRadius = 70;
    /// Otherwise the stick jumps to where the finger comes down.
    bool FixedBackGround = true;
    /// The dead zone, as a share of the radius.
    float criticalValue = 0;

    bool isUsingStick = true;
    float mAngle = 0;
    float mStickX = 0;
    float mStickY = 0;

private:
    void SnapToDirection();
    void Release();

    /// An anchored position, so that it holds when the window is resized.
    Vector2 mPosOrigned;
    bool mIsDown = false;
    bool wasRunning = false;
};

}  // namespace anvil
