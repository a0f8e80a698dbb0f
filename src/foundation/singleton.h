#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/type_name.h"

namespace anvil {

/// A plain object, made on first access. Game thread only, like the other two kinds.
template <class T>
class Singleton {
public:
    static T& ins() { return GetInstance(); }
    static T& GetInstance() {
        if (!_ins) _ins = Create();
        return *_ins;
    }
    /// The next access makes a new one.
    static void DestroyInstance() { _ins.reset(); }
    /// One that is not the instance.
    static std::unique_ptr<T> Create() { return std::make_unique<T>(); }

private:
    static inline std::unique_ptr<T> _ins;
};

/// A component that makes its own object on first access, and survives scene loads.
template <class T>
class SingletonBehavior : public Component {
public:
    static T& Instance() { return GetInstance(); }
    static T& GetInstance() {
        if (!_instance) _instance = SceneObject::Create(SimpleTypeName(typeid(T))).Add<T>();
        return *_instance;
    }

    /// An override calls this one first.
    virtual void RegisterInstance() {
        if (!_instance) _instance = Object().template Get<T>();
        Object().KeepAcrossLoads();
    }

    void OnCreate() override { RegisterInstance(); }

private:
    static inline Ref<T> _instance;
};

/// A component placed in a scene. The first one registers; a later one destroys its own object at once.
template <class T>
class SingletonComponent : public Component {
public:
    /// None while none is registered.
    static T* Instance() { return instance; }

    /// An override calls this one first, and goes on only if it `IsAlive`.
    virtual void RegisterInstance() {
        if (instance)
            DestroyNow(&Object());
        else
            instance = static_cast<T*>(this);
    }
    virtual void UnregisterInstance() {
        if (instance.Get() == this) instance = nullptr;
    }

    void OnCreate() override { RegisterInstance(); }
    void OnDestroy() override { UnregisterInstance(); }

private:
    static inline Ref<T> instance;
};

}  // namespace anvil
