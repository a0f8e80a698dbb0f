#pragma once

#include "engine/scene/scene_object.h"

namespace anvil {

/// Owns the top-level objects, and whatever has been destroyed but not yet freed. Internal to the engine.
class SceneGraph {
public:
    static std::vector<SceneObject*>& Roots();

    /// A new object at the top level or under `parent`. A held one stays inactive until `Release`.
    static SceneObject& Make(std::string name, SceneObject* parent, bool held);
    static void Release(SceneObject& object);
    /// Runs `build`, holding back the top-level objects that it makes, and then activates them together.
    static void BuildScene(const std::function<void()>& build);

    static void DestroyRoots(bool keptOnesToo);
    /// Carries out the `Destroy` calls that are due and frees the memory. No hook may be running.
    static void CollectGarbage();

    /// Creates and starts the components of objects that have just become active, or stops the others.
    static void RefreshAll(const std::vector<Component*>& components);
    /// Runs the last hooks of components that are being destroyed together.
    static void Retire(const std::vector<Component*>& components);
};

}  // namespace anvil
