/*
 * Keeps deactivated scene objects for reuse, so that a waiting one is taken before the template is
 * instantiated. SceneObjectPool writes an object's template id to `_instance` when it hands the
 * object out, and reads it on return to file the object in `_cache`. A link turns null once its
 * object is destroyed elsewhere, so allocating skips such links. The root component relays both
 * moves to the components beside it.
 */
#include "foundation/scene_object_pool.h"

#include <algorithm>

#include "engine/core.h"

namespace anvil {

SceneObject* SceneObjectPoolLite::Alloc(const Template& prototype) {
    if (!prototype) return nullptr;
    SceneObject* object = nullptr;
    // The pop runs after the body, so the entry just taken leaves the queue as well as the null
    // links before it.
    for (; !object && !cache.empty(); cache.pop_front()) object = cache.front();
    if (!object) object = &prototype.Instantiate();
    object->SetActive(true);
    return object;
}

void SceneObjectPoolLite::Recycle(SceneObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (std::ssize(cache) > size) return Destroy(obj);
    obj->SetActive(false);
    cache.emplace_back(obj);
}

void SceneObjectPoolLite::Clean() {
    for (SceneObject* object : std::exchange(cache, {})) Destroy(object);
}

SceneObject* SceneObjectPool::Alloc(const Template& prototype) {
    if (!prototype) return nullptr;
    // This also creates the template's entry, without which Recycle destroys the object instead of
    // keeping it.
    auto& waiting = _cache[prototype.Id()];
    SceneObject* object = nullptr;
    while (!object && !waiting.empty()) object = waiting.extract(waiting.begin()).mapped();
    if (!object) object = &prototype.Instantiate();
    _instance[object->Id()] = prototype.Id();
    if (auto* root = object->Get<SceneObjectRecycleableRoot>()) root->OnAlloc();
    return object;
}

void SceneObjectPool::Recycle(Ref<SceneObject>& instance) {
    if (!instance) return;
    const auto origin = _instance.find(instance->Id());
    const auto waiting = origin == _instance.end() ? _cache.end() : _cache.find(origin->second);
    // Tested before the limit: a full pool must not destroy an object that it holds itself.
    if (waiting != _cache.end() && waiting->second.contains(instance->Id())) return;

    SceneObject& object = *std::exchange(instance, nullptr);
    // An object that Alloc did not hand out has no known template and is destroyed too. With 127
    // links filed the object becomes the 128th; with 128 it is destroyed.
    if (waiting == _cache.end() || waiting->second.size() >= MAX_QUEUE_SIZE) return Destroy(&object);
    waiting->second[object.Id()] = object;
    if (auto* root = object.Get<SceneObjectRecycleableRoot>()) root->OnRecycle();
    object.SetActive(false);
}

int SceneObjectPool::GetAliveCounts() {
    int count = 0;
    for (const auto& [templateId, waiting] : _cache)
        for (const auto& [objectId, object] : waiting) count += object ? 1 : 0;
    return count;
}

void SceneObjectPool::DestroyAllCached() {
    for (const auto& [templateId, waiting] : std::exchange(_cache, {}))
        for (const auto& [objectId, object] : waiting) Destroy(object);
}

int SceneObjectPool::PrintStatus(bool /*gc_collect*/) {
    Log::Info("SceneObjectPool status");
    std::size_t destroyed = 0;
    for (auto& [templateId, waiting] : _cache) {
        // Null links must go first, because the log line below reads a name through the last
        // entry.
        destroyed += std::erase_if(waiting, [](const auto& entry) { return !entry.second; });
        if (waiting.empty()) continue;
        Log::Info("template {}: {} of {}", templateId, waiting.size(), waiting.rbegin()->second->name);
    }
    const std::size_t emptied = std::erase_if(_cache, [](const auto& entry) { return entry.second.empty(); });
    const int alive = GetAliveCounts();
    Log::Info("SceneObjectPool end: {} alive, {} destroyed, {} empty templates", alive, destroyed, emptied);
    return alive;
}

void SceneObjectRecycleableRoot::Turn(bool allocated, void (SceneObjectRecycleable::*notice)()) {
    // A notice that repeats the current state reaches no component: the flag starts false, so a
    // recycle before the first alloc is only logged.
    if (std::exchange(_HasCallAlloc, allocated) == allocated)
        return Log::Error("invalid pool object status {}", Object().name);
    for (SceneObjectRecycleable* component : Object().GetAll<SceneObjectRecycleable>()) (component->*notice)();
}

void SceneObjectRecycleableRoot::OnDestroy() {
    // An object destroyed while handed out still gives its components the recycle notice; one
    // waiting in the pool has already had it.
    if (_HasCallAlloc) OnRecycle();
}

}  // namespace anvil
