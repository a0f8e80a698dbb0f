#pragma once

#include "content/kit/palette.h"
#include "content/weapons/models/weapon_model.h"

namespace anvil {

/// The finishes of weapons.
namespace finish {

inline const Paint METAL = Glossy(palette::GUNMETAL, 0.2f);
inline const Paint BLUED = Glossy(Color::Hex(0x3a3f48), 0.2f);
inline const Paint BRIGHT = Glossy(palette::STEEL, 0.35f);
inline const Paint POLYMER = palette::POLYMER;
inline const Paint HOLLOW = Color::Hex(0x17181a);
inline const Paint WALNUT = Color::Hex(0x7d4c2c);
inline const Paint BEECH = Color::Hex(0xa5683a);
inline const Paint TAN = Color::Hex(0xa8946c);
inline const Paint BRASS = Glossy(palette::BRASS, 0.3f);
inline const Paint LENS = Glossy(Color::Hex(0x2f5f86), 0.7f);

}  // namespace finish

/// A stretch along one axis, in metres.
struct Extent {
    float from;
    float to;

    float Middle() const { return (from + to) / 2; }
    float Length() const { return to - from; }
};

/// The left hand under a fore-end whose middle is at `position`.
HandPose Cradling(Vector3 position);

/// Puts a gun together from standard parts, centred on x = 0. Side views are lists of (z, y) points.
class Gunsmith {
public:
    WeaponModel model;

    void Slab(const MeshBuilder::Outline& side, float width, Paint paint);
    void Block(Extent z, Extent y, float width, Paint paint);
    void Tube(Extent z, float y, float radius, Paint paint);
    /// Also sets the muzzle. Stays visible at any distance.
    void Barrel(Extent z, float y, float radius, Paint paint = finish::BLUED);
    /// A row of `count` thin plates through the gun, which show on both sides: vents, grooves, serrations.
    void Slots(Extent z, Extent y, float width, int count, Paint paint = finish::HOLLOW);
    /// A row of rings round the bore: cooling fins, bands.
    void Rings(Extent z, float y, float radius, int count, Paint paint);
    /// The head of a pin, on both sides.
    void Pin(float z, float y, float width);

    void PistolGrip(Paint paint);
    /// Hangs from a receiver whose underside is at `y`.
    void Trigger(float y = 0.04f);
    /// A one-piece stock with a sloping wrist and a fore-end that ends at `front`, with the hands on it.
    void RifleStock(float front, Paint paint);
    void ButtPad(float z, Extent y);
    void Rail(Extent z, float y);
    /// Folded forward under the barrel.
    void Bipod(float z, float y);

    /// A magazine that leaves the gun at `top`, a (z, y) point, and bends forward by `curve` metres.
    void Magazine(Vector2 top, float depth, float length, float curve, Paint paint);
    /// A clip of cartridges that is pressed into the receiver from above.
    void Clip(float z);
    /// A turn bolt with its knob on the right, in a receiver round the bore at `y`.
    void TurnBolt(float z, float y);
    /// A cocking handle on the left.
    void CockingHandle(float z, float y, float halfWidth);

    // The sights stand on `base` and reach up to the model's `eye`, so set that first.

    void NotchSight(float z, float base);
    void PeepSight(float z, float base);
    void PostSight(float z, float base);
    void ReflexSight(float z, float base, float windowWidth);
    void Telescope(Extent z, float base, float radius, Paint paint);

private:
    Vector3 OnSightLine(float z) const { return {model.eye.x, model.eye.y, z}; }
};

}  // namespace anvil
