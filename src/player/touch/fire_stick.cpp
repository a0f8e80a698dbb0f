/*
 * Turns the finger's place relative to the background into a horizontal sign, a rotation about z
 * and a marker position, and shows the ammunition counts. A press restarts the hold timer and then
 * takes the same path as a drag. Release zeroes the axes but keeps the last aim. OnFirstFrame must
 * run before a release, because it sets the knob that OnPointerUp centres.
 */
#include "player/touch/fire_stick.h"

#include "engine/core.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "player/touch/move_stick.h"
#include "player/touch/sole_instance.h"

namespace anvil {
namespace {

constexpr float DEAD_ZONE = 0.1f;

}  // namespace

void FireJoyStick::OnCreate() {
    BecomeSoleInstance(*this);
}

void FireJoyStick::OnFirstFrame() {
    knob = punchImage;
    for (const Ref<Image>& image : {punchImage, singleFireImage, multiFireImage}) image->color.a = 0;
    knob->color.a = 1;
}

void FireJoyStick::OnFrame() {
    if (mDown) mDragTime += Time::Delta();
}

void FireJoyStick::OnPointerDown(const PointerEvent& event) {
    if (!FixedBackGround) RectTransform::Of(Object()).SetScreenPosition(event.position);
    pointMarker->Object().SetActive(true);
    mDown = true;
    mDragTime = 0;
    OnDrag(event);
}

void FireJoyStick::OnDrag(const PointerEvent& event) {
    const Vector2 centre = background->Layout().ScreenPosition();
    const StickDeflection deflection(centre, event.position, mRadius);
    pointMarker->Layout().SetScreenPosition(deflection.knob);
    // Inside the dead zone the earlier sign stays, so sliding back to the centre does not zero the
    // axis; OnPointerUp does. With a radius of 70 at the reference width, the sign follows the
    // finger beyond 7 pixels.
    if (deflection.ratio > DEAD_ZONE) mStickX = Sign(event.position.x - centre.x);
    aim = Quaternion::Euler(0, 0, deflection.angle);
    Log::Error("fire stick {} {} angle {}", mStickX, mStickY, deflection.angle);
}

void FireJoyStick::OnPointerUp(const PointerEvent& /*event*/) {
    Centre(*knob);
    pointMarker->Object().SetActive(false);
    mStickX = mStickY = 0;
    mDown = false;
}

void FireJoyStick::SetBulletVisible(bool visible) {
    bulletGroup->SetActive(visible);
}

void FireJoyStick::SetBulletNum(int left, int total) {
    bulletsLeftText->text = Format("{}", left);
    bulletsTotalText->text = Format("/{}", total);
}

void FireJoyStick::resetImage() {
    for (const Ref<Image>& image : {punchImage, singleFireImage, multiFireImage}) Centre(*image);
}

void FireJoyStick::Centre(const Image& image) const {
    image.Layout().SetScreenPosition(background->Layout().ScreenPosition());
}

}  // namespace anvil
