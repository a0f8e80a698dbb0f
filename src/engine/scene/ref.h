#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace anvil {

/// The base of everything a `Ref` can point to: scene objects and components. Game thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Unique in the process, and rising in the order of creation: key and sort by this, never by address.
    int Id() const { return id; }
    /// False once destroyed. The memory itself stays until the end of the frame.
    bool IsAlive() const { return generations[slot] == generation; }

protected:
    Tracked();
    virtual ~Tracked();

    /// From now on every `Ref` to this reads as none.
    void Expire();

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void ThrowDeadRef();

    static const std::uint32_t* generations;
    std::uint32_t slot;
    std::uint32_t generation;
    int id;
};

/// A stored link to a scene object or component, which reads as none once its target is destroyed.
///
/// It converts to and from a plain pointer. Pointers and references are for arguments and results within a frame;
/// whatever is kept longer is a `Ref`. `T` may be declared forward wherever no pointer is turned into a `Ref`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (const Tracked* tracked = pointer) {
            slot = tracked->slot;
            generation = tracked->generation;
        }
    }
    /// So that `field = object.Add<T>()` reads as it should.
    template <class U>
    requires(!requires { typename U::RefTarget; } && std::convertible_to<U*, T*>) Ref(U& object)
        : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    using RefTarget = T;

    T* Get() const { return target && Tracked::generations[slot] == generation ? target : nullptr; }
    operator T*() const { return Get(); }

    /// Following a link that reads as none throws.
    T* operator->() const {
        T* pointer = Get();
        if (!pointer) Tracked::ThrowDeadRef();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace anvil
