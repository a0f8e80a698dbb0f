/*
 * Makes scene objects, wakes them and takes them down. Waking gathers the affected components
 * first and refreshes them afterwards. Destruction has two stages: DestroyNow ends an object or
 * component at once and parks its memory, and CollectGarbage frees what is parked, after carrying
 * out the delayed requests that have come due.
 */
#include "engine/scene/scene_graph.h"

#include <map>

#include "engine/scene/event.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
};

std::vector<SceneObject*> roots;
bool buildingScene = false;
std::multimap<double, Doomed> doomed;
std::vector<std::unique_ptr<SceneObject>> deadObjects;
std::vector<std::unique_ptr<Component>> deadComponents;

void Doom(Doomed target, float delay) {
    // A negative delay counts as none. The map keeps requests sorted by due time, and those for
    // the same time in the order they were made.
    doomed.emplace(Time::Precise() + Max(delay, 0), target);
}

}  // namespace

std::vector<SceneObject*>& SceneGraph::Roots() {
    return roots;
}

SceneObject& SceneGraph::Make(std::string name, SceneObject* parent, bool held) {
    auto* object = new SceneObject(std::move(name));
    object->parent = parent;
    object->layer = parent ? parent->layer : 0;
    object->building = held;
    // A root made during a scene build is held until the build ends. Its children need no hold of
    // their own, since a child of an inactive parent starts inactive.
    object->held = held || (buildingScene && !parent);
    object->active = !object->held && (!parent || parent->active);
    object->Siblings().push_back(object);
    return *object;
}

void SceneGraph::Release(SceneObject& object) {
    object.building = false;
    // A root released in the middle of a scene build stays held, and wakes with the rest of the
    // scene.
    object.held = buildingScene && !object.parent;
    object.RefreshActive();
}

void SceneGraph::BuildScene(const std::function<void()>& build) {
    buildingScene = true;
    try {
        build();
    } catch (...) {
        LogCurrentException("scene builder");
    }
    // Cleared before anything wakes, so that roots made by the hooks below are not held with
    // nobody left to release them. After a failed build, the roots made so far still wake.
    buildingScene = false;

    std::vector<Component*> affected;
    for (SceneObject* root : roots)
        if (std::exchange(root->held, false) && root->activeSelf) root->SpreadActive(true, affected);
    RefreshAll(affected);
}

void SceneGraph::RefreshAll(const std::vector<Component*>& components) {
    // Two passes over the same list: components that wake first are refreshed before the others,
    // whatever their order in it.
    for (const bool first : {true, false}) {
        for (Component* component : components) {
            if (component->wakesFirst != first) continue;
            component->Refresh();
            // Only an inactive object ends the routines; a component that is merely disabled keeps
            // them.
            if (!component->object->active) component->StopAllRoutines();
        }
    }
}

void SceneGraph::Retire(const std::vector<Component*>& components) {
    std::vector<Component*> leaving;
    // The flag is set on the whole group before any hook runs, so a nested call cannot retire a
    // component twice, nor can Refresh create one that is on its way out.
    for (Component* component : components)
        if (!std::exchange(component->dying, true)) leaving.push_back(component);
    // The whole group stops, with its OnDisable hooks, before the first OnDestroy runs.
    for (Component* component : leaving) component->Refresh();
    for (Component* component : leaving)
        if (component->created) component->Guarded([&] { component->OnDestroy(); });
}

void SceneGraph::DestroyRoots(bool keptOnesToo) {
    // Last hooks may make new objects, which have to go as well.
    for (bool found = true; found;) {
        found = false;
        // Walks a copy, because destroying changes the list. A root that an earlier hook destroyed
        // or gave a parent is skipped.
        for (SceneObject* root : std::vector(roots)) {
            if (root->parent || root->dying || (root->kept && !keptOnesToo)) continue;
            DestroyNow(root);
            found = true;
        }
    }
    std::erase_if(doomed, [](const auto& entry) { return !entry.second.object && !entry.second.component; });
}

void SceneGraph::CollectGarbage() {
    while (!doomed.empty() && doomed.begin()->first <= Time::Precise() + 1e-5) {
        // Taken out of the queue before any hook runs, as hooks may queue more. One of the two
        // links is none, and DestroyNow ignores it.
        const Doomed target = doomed.extract(doomed.begin()).mapped();
        DestroyNow(target.object.Get());
        DestroyNow(target.component.Get());
    }
    // The lists are emptied before their contents are freed, so a destructor may park more for the
    // next round. Components are declared last and therefore freed before the objects.
    while (!deadComponents.empty() || !deadObjects.empty()) {
        const auto objects = std::exchange(deadObjects, {});
        const auto components = std::exchange(deadComponents, {});
    }
}

void Destroy(SceneObject* object, float delay) {
    if (object) Doom({object, nullptr}, delay);
}

void Destroy(Component* component, float delay) {
    if (component) Doom({nullptr, component}, delay);
}

void DestroyNow(SceneObject* object) {
    if (!object || object->dying) return;
    object->Dismantle();
    deadObjects.emplace_back(object);
}

void DestroyNow(Component* component) {
    // Only a component that Remove accepts is parked, which keeps one from being freed twice.
    if (component && component->Object().Remove(*component)) deadComponents.emplace_back(component);
}

}  // namespace anvil
