/*
 * Spins on an atomic flag and keeps the holder's id beside it, to tell misuse.
 */
#include "foundation/spin_lock.h"

#include "engine/platform/log.h"

namespace anvil {
namespace {

int ThreadId() {
    static std::atomic<int> lastId = 0;
    thread_local const int id = ++lastId;
    return id;
}

}  // namespace

void SpinLock::Lock() {
    const int self = ThreadId();
    if (tid == self) return Log::Error("SpinLock Warning This Thread has own this lock tid={}", self);
    // A failed exchange writes the 1 it saw into expected; left there, the next try would match a
    // held lock.
    for (int expected = 0; !flag.compare_exchange_weak(expected, 1, std::memory_order_acquire);) expected = 0;
    tid = self;
}

void SpinLock::Release() {
    const int owner = tid;
    if (owner != ThreadId()) return Log::Error("SpinLock Warning This Thread has not own this lock tid={}", owner);
    // Cleared while the flag is still held; later, it could wipe the next holder's id.
    tid = NO_THREAD;
    flag.exchange(0, std::memory_order_release);
}

}  // namespace anvil
