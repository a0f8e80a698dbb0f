#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace anvil {

class Image;
class Text;

/// A stick that fires in the direction in which it is pushed. The battle is fought with the fire buttons instead, and
/// nothing reads this one's values.
class FireJoyStick : public Component, public PointerHandler {
public:
    static inline Ref<FireJoyStick> ins;

    void SetBulletVisible(bool visible);
    void SetBulletNum(int left, int total);
    /// Puts the weapon and punch pictures back on the background.
    void resetImage();
    void UpdateColor() {}
    void UpdateColor111111111() {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Image> background;
    Ref<Image> punchImage;
    Ref<Image> singleFireImage;
    Ref<Image> multiFireImage;
    /// Follows the finger while it is down.
    Ref<Image> pointMarker;
    Ref<SceneObject> bulletGroup;
    Ref<Text> bulletsLeftText;
    Ref<Text> bulletsTotalText;
    float mRadius = 70;
    bool FixedBackGround = true;

    bool mDown = false;
    /// Seconds for which it has been held.
    float mDragTime = 0;
    float mStickX = 0;
    float mStickY = 0;
    /// Turns the x axis towards the finger.
    Quaternion aim;

private:
    void Centre(const Image& image) const;

    Ref<Image> knob;
};

}  // namespace anvil
