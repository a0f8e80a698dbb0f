#pragma once

#include <any>
#include <deque>
#include <memory>
#include <mutex>

namespace anvil {

/// A first-in-first-out queue between threads, which owns its items. Each operation is atomic; a sequence is not.
/// `ThreadSafeQueue<>` holds items of any type.
template <class T = std::any>
class ThreadSafeQueue {
public:
    void Enqueue(std::unique_ptr<T> item) {
        const std::lock_guard guard(locker);
        _queue.push_back(std::move(item));
    }

    /// None when the queue is empty.
    std::unique_ptr<T> Dequeue() {
        const std::lock_guard guard(locker);
        if (_queue.empty()) return nullptr;
        std::unique_ptr<T> item = std::move(_queue.front());
        _queue.pop_front();
        return item;
    }

    bool Empty() const { return Count() == 0; }

    int Count() const {
        const std::lock_guard guard(locker);
        return static_cast<int>(_queue.size());
    }

    void Clear() {
        const std::lock_guard guard(locker);
        _queue.clear();
    }

private:
    std::deque<std::unique_ptr<T>> _queue;
    mutable std::mutex locker;
};

}  // namespace anvil
