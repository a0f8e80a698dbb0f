#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace anvil {

/// A spot to fight from. Its object stands where the bot does, and faces the direction it protects against.
class CoverPoint : public Component {
public:
    enum class Type { LeanLeft, LeanRight, Crouch };

    static constexpr float COS_MAX_COVER_ANGLE = 0.866f;

    Type type = Type::Crouch;
    /// Reserved by a bot.
    bool taken = false;

    bool CoversDirection(Vector3 direction) const;
};

/// Knows the cover points of a battle scene, which has exactly one of these.
class CoverManager : public Component {
public:
    static constexpr float MAX_COVER_DISTANCE = 50;
    static inline Ref<CoverManager> instance;

    /// They stay where they are once the battle has started.
    std::vector<Ref<CoverPoint>> coverPoints;

    void StartGame();
    /// None when there is none within `MAX_COVER_DISTANCE`. The first of two equally near ones wins.
    CoverPoint* ClosestVacant(Vector3 point) const;
    CoverPoint* ClosestVacantCoveringDirection(Vector3 point, Vector3 direction) const;

    void OnCreate() override { instance = this; }

private:
    template <class Accept>
    CoverPoint* Closest(Vector3 point, Accept accept) const;

    /// Of `coverPoints`, side by side, so that a search touches only the few objects that matter.
    std::vector<Vector3> positions;
};

}  // namespace anvil
