#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "foundation/spin_lock.h"

namespace anvil {

/// A plain object that takes part in an `ObjectPool`.
class IObjectRecycleable {
public:
    virtual ~IObjectRecycleable() = default;

    virtual void OnPoolAlloc() = 0;
    virtual void OnPoolRecycle() = 0;
    virtual void SetHasAlloced(bool value) = 0;
    /// Handed out, and not yet recycled.
    virtual bool HasAlloced() const = 0;
    /// The pool takes this object back while it holds no more than this many.
    virtual int MaxPoolNum() const = 0;
};

/// The spare objects of one type, for one thread.
template <class T>
class ObjectPool {
public:
    static std::shared_ptr<T> Alloc() {
        std::shared_ptr<T> object;
        if (_objs.empty()) {
            object = std::make_shared<T>();
        } else {
            object = std::move(_objs.front());
            _objs.pop_front();
        }
        object->OnPoolAlloc();
        object->SetHasAlloced(true);
        return object;
    }

    /// One that is not handed out is ignored, so nothing enters the pool twice.
    static void Recycle(const std::shared_ptr<T>& object) {
        if (!object || !object->HasAlloced()) return;
        const bool hasRoom = Reserve() <= object->MaxPoolNum();
        object->OnPoolRecycle();
        if (!hasRoom) return;
        object->SetHasAlloced(false);
        _objs.push_back(object);
    }

    static int Reserve() { return static_cast<int>(_objs.size()); }

private:
    static inline std::deque<std::shared_ptr<T>> _objs;
};

/// `ObjectPool<T>`, with the same spare objects, behind a lock.
template <class T>
class ObjectPoolThreadSafe {
public:
    static std::shared_ptr<T> Alloc() {
        const SpinLockGuard guard(_lock);
        return ObjectPool<T>::Alloc();
    }

    static void Recycle(const std::shared_ptr<T>& object) {
        if (!object) return;
        const SpinLockGuard guard(_lock);
        ObjectPool<T>::Recycle(object);
    }

    static int Reserve() {
        const SpinLockGuard guard(_lock);
        return ObjectPool<T>::Reserve();
    }

private:
    static inline SpinLock _lock;
};

/// The usual way to take part: `T` derives from this, is made by `Alloc`, and goes back to its pool when disposed.
template <class T>
class ObjectRecycleableBase : public IObjectRecycleable, public std::enable_shared_from_this<T> {
public:
    static constexpr int POOL_LIMIT = 127;

    static std::shared_ptr<T> Alloc() {
        std::shared_ptr<T> object = ObjectPool<T>::Alloc();
        object->has_dispose = false;
        return object;
    }
    static void Recycle(const std::shared_ptr<T>& object) {
        if (object && !std::exchange(object->has_dispose, true)) ObjectPool<T>::Recycle(object);
    }
    virtual void Dispose() { Recycle(this->weak_from_this().lock()); }

    void OnPoolAlloc() override {}
    void OnPoolRecycle() override {}
    void SetHasAlloced(bool value) override { hasAlloced = value; }
    bool HasAlloced() const override { return hasAlloced; }
    int MaxPoolNum() const override { return POOL_LIMIT; }

private:
    bool has_dispose = false;
    bool hasAlloced = false;
};

/// The pools are static and need no manager: this one has nothing to do.
class ObjectPoolMgr {};

}  // namespace anvil
