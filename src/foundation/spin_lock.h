#pragma once

#include <atomic>

namespace anvil {

/// A busy-waiting lock for a few instructions. Locking it twice, or releasing another thread's, is logged and ignored.
class SpinLock {
public:
    void Lock();
    void Release();

private:
    static constexpr int NO_THREAD = -1;

    std::atomic<int> flag = 0;
    std::atomic<int> tid = NO_THREAD;
};

/// Holds the lock until `Dispose` or the end of its scope.
class SpinLockGuard {
public:
    explicit SpinLockGuard(SpinLock& lock) : locker(&lock) { lock.Lock(); }
    ~SpinLockGuard() { Dispose(); }
    SpinLockGuard(const SpinLockGuard&) = delete;
    SpinLockGuard& operator=(const SpinLockGuard&) = delete;

    void Dispose() {
        if (locker) locker->Release();
        locker = nullptr;
    }

private:
    SpinLock* locker;
};

}  // namespace anvil
