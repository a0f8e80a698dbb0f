#pragma once

#include <any>
#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace anvil {

/// A first-in-first-out queue between threads, which owns its items. Each operation is atomic; a sequence is not.
/// `ThreadSafeQueue<>` holds items of any type. A queue made with a bound holds at most that many bytes, as its measure
/// counts them, so that a peer which fills it faster than it is emptied cannot take memory without end.
template <class T = std::any>
class ThreadSafeQueue {
public:
    /// The bytes that an item holds, with what it costs to keep it queued.
    using Measure = std::size_t (*)(const T& item);

    ThreadSafeQueue() = default;
    ThreadSafeQueue(std::size_t maxBytes, Measure measure) : maxBytes(maxBytes), measure(measure) {}

    /// False when the item would take the queue past its bound: then it is dropped, and the queue stays as it was.
    bool Enqueue(std::unique_ptr<T> item) {
        const std::size_t size = measure && item ? measure(*item) : 0;
        const std::lock_guard guard(locker);
        if (size > maxBytes - bytes) return false;
        bytes += size;
        _queue.emplace_back(std::move(item), size);
        return true;
    }

    /// None when the queue is empty.
    std::unique_ptr<T> Dequeue() {
        const std::lock_guard guard(locker);
        if (_queue.empty()) return nullptr;
        auto [item, size] = std::move(_queue.front());
        _queue.pop_front();
        bytes -= size;
        return std::move(item);
    }

    bool Empty() const { return Count() == 0; }

    int Count() const {
        const std::lock_guard guard(locker);
        return static_cast<int>(_queue.size());
    }

    /// What the queued items hold, by the measure; 0 for a queue without one.
    std::size_t ByteCount() const {
        const std::lock_guard guard(locker);
        return bytes;
    }

    void Clear() {
        const std::lock_guard guard(locker);
        _queue.clear();
        bytes = 0;
    }

private:
    std::deque<std::pair<std::unique_ptr<T>, std::size_t>> _queue;
    std::size_t bytes = 0;
    const std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
    const Measure measure = nullptr;
    mutable std::mutex locker;
};

}  // namespace anvil
