#pragma once

#include <optional>

#include "ai/ai_tuning.h"
#include "engine/math/vector.h"

namespace anvil {

class Vehicle;

/// What a boat learns by sounding the water round her: how deep it lies, whether it stays open along a way, which
/// heading near the one she wants keeps her off the shallows and clear of other boats, and where beside a landing that
/// another has taken she finds one free. It knows the water only through its `Waters`, the battle's or a test's, keeps
/// nothing between questions, and its answers hold for the moment they were asked. The helm decides what to do with
/// them.
class WaterSoundings {
public:
    /// The water that is sounded, and the other boats on it.
    class Waters {
    public:
        virtual ~Waters() = default;
        /// Of the water over the bed: 0 on land, infinite where no bed lies within reach.
        virtual float Depth(Vector3 point) const = 0;
        /// Whether a boat other than the one sounding lies within `radius` of the point, measured on the level.
        virtual bool BoatWithin(Vector3 point, float radius) const = 0;
        /// From a point of the water's edge toward `point`, as far as the water stays deep enough to wade in from a
        /// boat.
        virtual Vector3 ShallowsToward(Vector3 edge, Vector3 point) const = 0;
        /// A boat here floats where soldiers wade ashore, and out to her again.
        virtual bool IsLanding(Vector3 point) const = 0;
    };

    /// Where a boat heads, how far the water ahead is open, and whether shallows lie close beside her.
    struct Course {
        Vector3 heading;
        /// Infinite where it is open as far as she feels.
        float open = 0;
        bool narrow = false;
    };

    /// The waters must outlive it.
    explicit WaterSoundings(const Waters& waters, const SoundingSettings& settings = {})
        : settings(settings), waters(waters) {}

    const SoundingSettings settings;

    float Depth(Vector3 point) const { return waters.Depth(point); }
    /// How far ahead a boat at that speed feels for shallows.
    float FeelerReach(float speed) const;
    /// Whether the water is at least `least` deep all along the way, at the soundings taken along it.
    bool OpenBetween(Vector3 from, Vector3 to, float least) const;
    /// Of the headings near the one wanted, for a boat at `position` over water `depth` deep: the nearest along which
    /// the water stays open for `reach`, or failing that for half of it; else the one toward the deepest water.
    Course FeelAhead(Vector3 position, Vector3 wanted, float reach, float depth) const;
    /// Another boat lies within a berth of the point.
    bool BoatAt(Vector3 point) const { return waters.BoatWithin(point, settings.berth); }
    /// Another boat lies where the bow of one at `position`, heading along `forward`, would be a berth on.
    bool BoatAcrossTheBow(Vector3 position, Vector3 forward) const;
    /// Along the shore from a landing approached along `approach`, nearest first, a landing of its own that no other
    /// boat lies at.
    std::optional<Vector3> FreeBerthBeside(Vector3 landing, Vector3 approach) const;

private:
    const Waters& waters;
};

/// The battle's water, for one boat: the sea bed under the level's water, the other boats of the battle's registry
/// and the landings of the path-finding layer.
class BattleWaters : public WaterSoundings::Waters {
public:
    /// The boat must outlive it.
    explicit BattleWaters(const Vehicle& own) : own(own) {}

    float Depth(Vector3 point) const override;
    bool BoatWithin(Vector3 point, float radius) const override;
    Vector3 ShallowsToward(Vector3 edge, Vector3 point) const override;
    bool IsLanding(Vector3 point) const override;

private:
    const Vehicle& own;
};

}  // namespace anvil
