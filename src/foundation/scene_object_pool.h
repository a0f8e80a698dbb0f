#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace anvil {

/// A small first-in-first-out pool of the objects of one template.
class SceneObjectPoolLite {
public:
    /// One more than `maxSize` objects can wait.
    explicit SceneObjectPoolLite(int maxSize) : size(maxSize) {}

    /// An active object for the caller to place; none without a template.
    SceneObject* Alloc(const Template& prototype);
    /// Deactivates and keeps the object, or destroys it when the pool is full.
    void Recycle(SceneObject* obj);
    /// Destroys the objects that wait.
    void Clean();

private:
    int size;
    std::deque<Ref<SceneObject>> cache;
};

/// The process's spare objects of any template.
class SceneObjectPool {
public:
    static constexpr int MAX_QUEUE_SIZE = 128;

    /// A reused object is still inactive; none without a template.
    static SceneObject* Alloc(const Template& prototype);
    /// Keeps or destroys the object and clears the caller's link. Recycling one that already waits is ignored.
    static void Recycle(Ref<SceneObject>& instance);
    static int GetAliveCounts();
    static void DestroyAllCached();
    /// Forgets destroyed objects, logs what is left, and answers how many that is.
    static int PrintStatus(bool gc_collect);
    /// Forgets every object, waiting or handed out, as a new process knows none.
    static void ResetStatics() {
        _cache.clear();
        _instance.clear();
    }

private:
    /// By template id, then by object id.
    static inline std::map<int, std::map<int, Ref<SceneObject>>> _cache;
    /// The template id of every object handed out.
    static inline std::map<int, int> _instance;
};

/// The base of components that reset themselves when their object leaves or enters `SceneObjectPool`.
class SceneObjectRecycleable : public Component {
public:
    virtual void OnRecycle() {}
    virtual void OnAlloc() {}
};

/// Passes the pool's notices on to its object's `SceneObjectRecycleable` components, strictly in turn.
class SceneObjectRecycleableRoot : public Component {
public:
    void OnAlloc() { Turn(true, &SceneObjectRecycleable::OnAlloc); }
    void OnRecycle() { Turn(false, &SceneObjectRecycleable::OnRecycle); }

private:
    void OnDestroy() override;
    void Turn(bool allocated, void (SceneObjectRecycleable::*notice)());

    bool _HasCallAlloc = false;
};

}  // namespace anvil
