#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_graph.h"
#include "engine/scene/component.h"

namespace anvil {

/// Owns a level's navigation graphs. A scene has one, and every `Seeker` searches it.
class NavigationHost : public Component {
public:
    static inline Ref<NavigationHost> active;

    /// Bit i of a request's graph mask names graph i.
    std::vector<std::unique_ptr<NavGraph>> graphs;
    /// A scan for each graph. Whoever builds the same level again may hand the same cache to its new host.
    std::shared_ptr<std::vector<NavScan>> cachedScan = std::make_shared<std::vector<NavScan>>();

    template <class T>
    T& AddGraph() {
        return static_cast<T&>(*graphs.emplace_back(std::make_unique<T>()));
    }
    /// None when there is no such graph, or it is of another kind.
    template <class T = NavGraph>
    T* Graph(std::size_t index) const {
        return index < graphs.size() ? dynamic_cast<T*>(graphs[index].get()) : nullptr;
    }

    /// Builds every graph from the static colliders, and fills the cache. Earlier nodes are gone afterwards.
    void Scan();
    /// Scans when the cache is still empty.
    void LoadCachedScan();
    /// Changes whenever the nodes are replaced, for those who keep a pointer to one.
    int Generation() const { return generation; }

    void OnCreate() override { active = this; }

private:
    int generation = 0;
};

}  // namespace anvil
