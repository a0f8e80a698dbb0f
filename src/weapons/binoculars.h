#pragma once

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "weapons/scoped_weapon.h"

namespace anvil {

class Canvas;
class Text;

/// A range finder, whose trigger orders the nearest friendly squad on foot to the point in its sights.
class Binoculars : public ScopedWeapon {
public:
    static constexpr int MAX_RANGE = 999;

    int lastRangeReading = 0;
    Action findRangeAction{0.3f};
    /// The marker of an ordered point; it carries a `BinocsAlert`.
    Template effectTemplate;
    Ref<Canvas> rangeCanvas;
    Ref<Text> rangeText;

    void OnFrame() override;
    void Fire(Vector3 direction, bool useMuzzleDirection) override;

private:
    void OrderNearestSquad(Vector3 point) const;
};

/// Fades the marker of an ordered point, and then removes it. All markers share one material, and so fade together.
class BinocsAlert : public Component {
public:
    Color color;
    Action lifetime{1.3f};
    MaterialPtr material;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace anvil
