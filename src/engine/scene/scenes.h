#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace anvil {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

/// The scenes that can be loaded, and the objects of the current one.
///
/// A load takes place at the end of the frame: it destroys every tree that is not kept across loads, builds the new
/// scene, runs its creation hooks, and then raises `loaded`. The last load asked for wins.
class Scenes {
public:
    /// Makes the scene's objects with `SceneObject::Create` and templates. They stay inactive until it returns.
    using Builder = std::function<void()>;

    static void Register(std::string name, int buildIndex, Builder build);
    static bool Exists(std::string_view name);

    /// An unknown scene is logged as an error, and the current one stays.
    static void Load(std::string_view name);
    static void Load(int buildIndex);
    /// Lets the current scene run and draw one more frame first, so that it can show that it is loading.
    static void LoadAsync(std::string_view name);
    static void LoadAsync(int buildIndex);
    static bool IsLoading();

    /// Nameless, with build index -1, before the first load.
    static const SceneInfo& Current();
    static inline Event<const SceneInfo&> loaded;

    /// The top-level objects, in the order they got there.
    static const std::vector<SceneObject*>& Roots();
    /// The first active object of that name, or at that path ("Canvas/Panel").
    static SceneObject* FindObject(std::string_view path);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
    /// To the first active object of that name. A message that nobody takes is logged as a warning.
    static void SendMessage(std::string_view objectName, std::string_view message, const std::string& argument = {});

    /// Among the components of active objects, in the order of the hierarchy. These walk the whole scene.
    template <class T>
    static T* Find() {
        for (const SceneObject* root : Roots())
            if (T* match = root->IsActive() ? root->GetInChildren<T>() : nullptr) return match;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const SceneObject* root : Roots())
            if (root->IsActive())
                for (T* match : root->GetAllInChildren<T>()) found.push_back(match);
        return found;
    }

private:
    friend class Engine;

    static void RunPendingLoad();
    /// Destroys every object, the kept ones too, and forgets the scenes.
    static void Clear();
};

}  // namespace anvil
