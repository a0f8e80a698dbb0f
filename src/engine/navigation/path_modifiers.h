#pragma once

#include <vector>

#include "engine/navigation/nav_graph.h"
#include "engine/scene/component.h"

namespace anvil {

class NavigationHost;

/// While enabled, makes the paths of the `Seeker` beside it fit a wide traveller: they shun narrow gaps, and keep
/// `radius` away from the graph's border wherever there is room.
class RadiusModifier : public Component {
public:
    float radius = 1;

    void Apply(const NavGraph& graph, std::vector<Vector3>& points) const;

private:
    float Room(const NavGraph& graph, Vector3 point) const;
    Vector3 PushClear(const NavGraph& graph, Vector3 point) const;
    /// Appends the bends that the leg needs, without its ends.
    void BendLeg(const NavGraph& graph, Vector3 from, Vector3 to, int depth, std::vector<Vector3>& points) const;
};

/// While enabled, makes some nodes of the last path of the `Seeker` beside it dearer, so that the next travellers
/// spread out over other ways, and a traveller who asks again is offered another.
class AlternativePathModifier : public Component {
public:
    std::uint32_t penalty = 3000;
    /// The most nodes between two that get the penalty.
    int maxStep = 10;

    void Apply(NavGraph& graph, const std::vector<const NavLink*>& corridor);
    void OnDisable() override { Release(); }

private:
    void Release();

    Ref<NavigationHost> host;
    int hostGeneration = 0;
    std::vector<NavNode*> penalised;
};

}  // namespace anvil
