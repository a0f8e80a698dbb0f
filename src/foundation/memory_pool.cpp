/*
 * Keeps used byte arrays in queues by size class and hands them out again, under one lock for all
 * classes. `Alloc` and `Recycle` find the queue with the same calculation, so a returned array
 * serves later requests of its class. Arrays above `MAX_SIZE` bypass the queues.
 */
#include "foundation/memory_pool.h"

#include <mutex>
#include <utility>

namespace anvil {
namespace {

/// The classes for lengths above `start` and up to `end`.
struct SizeRange {
    int start;
    int end;
    int step;
};

constexpr SizeRange RANGES[] = {{0, 512, 16}, {512, 2048, 64}, {2048, MemoryPool::MAX_SIZE, 256}};
constexpr int LARGEST_RANGE = std::size(RANGES) - 1;

// A size above the last range's end still gets the last range.
int RangeOf(int size) {
    int index = 0;
    while (index < LARGEST_RANGE && size > RANGES[index].end) ++index;
    return index;
}

struct Spares {
    std::mutex lock;
    std::vector<std::deque<MemoryPool::Bytes>> queues[std::size(RANGES)];
};

Spares& AllSpares() {
    // Never destroyed: messages held by other statics come back while the process ends.
    static auto* spares = new Spares;
    return *spares;
}

}  // namespace

// Rounds up to a multiple of the range's step: 100 becomes 112, and 520 becomes 576.
int MemoryPool::ToAllocSize(int request_size) {
    const int step = RANGES[RangeOf(request_size)].step;
    return (request_size + step - 1) / step * step;
}

// Needs a size from 1 to `MAX_SIZE`. Classes include their upper end: 16 falls in queue 0 and 17
// in queue 1 of the first range. A range's queues are created on first use.
std::deque<MemoryPool::Bytes>& MemoryPool::GetQueue(int size) {
    const SizeRange& range = RANGES[RangeOf(size)];
    auto& queues = AllSpares().queues[RangeOf(size)];
    if (queues.empty()) queues.resize((range.end - range.start) / range.step);
    return queues[(size - 1 - range.start) / range.step];
}

MemoryPool::Bytes MemoryPool::Alloc(int size) {
    if (size <= 0 || size > FatalErrorSize) return {};
    if (size > MAX_SIZE) return Bytes(size);

    const std::lock_guard guard(AllSpares().lock);
    std::deque<Bytes>& queue = GetQueue(size);
    while (!queue.empty()) {
        Bytes bytes = std::move(queue.front());
        queue.pop_front();
        // A recycled array may have any length within its class: one of 101 bytes shares a queue
        // with requests for 112. Those too short are dropped on the way.
        if (std::ssize(bytes) >= size) return bytes;
    }
    return Bytes(ToAllocSize(size));
}

void MemoryPool::Recycle(Bytes& bytes) {
    if (std::ssize(bytes) < RANGES[0].step) return;
    // Emptied before the checks below, so the caller gives the array up even if it is too long or
    // the queue is full. Declared ahead of the guard, an array that is not kept is freed after the
    // lock is released.
    Bytes taken = std::exchange(bytes, {});
    if (taken.size() > MAX_SIZE) return;

    const std::lock_guard guard(AllSpares().lock);
    std::deque<Bytes>& queue = GetQueue(static_cast<int>(taken.size()));
    if (queue.size() < MaxQueueSize) queue.push_back(std::move(taken));
}

void MemoryPool::Clear() {
    const std::lock_guard guard(AllSpares().lock);
    // Only the last range, whose arrays are the largest; the smaller ones stay for reuse.
    for (auto& queue : AllSpares().queues[LARGEST_RANGE]) queue.clear();
}

void MemoryPool::ResetStatics() {
    const std::lock_guard guard(AllSpares().lock);
    // Removes the queues themselves; `GetQueue` creates them again when next needed.
    for (auto& queues : AllSpares().queues) queues.clear();
}

}  // namespace anvil
