#pragma once

#include <list>
#include <unordered_map>

#include "engine/platform/log.h"

namespace anvil {

/// Keys in the order of their last use, the most recent first.
template <class T>
class LRU {
public:
    /// For the list's user to enforce, with `DeleteTail`.
    int ReserveSize = 128;

    /// Answers the number of keys, as `DeleteTail` does.
    int Use(const T& key) {
        if (const auto found = lru.find(key); found != lru.end())
            order.splice(order.begin(), order, found->second);
        else
            lru.emplace(key, order.insert(order.begin(), key));
        return Size();
    }

    void Delete(const T& key) {
        if (const auto node = lru.extract(key)) order.erase(node.mapped());
    }

    int DeleteTail() {
        if (!order.empty()) Delete(order.back());
        return Size();
    }

    int Size() const { return static_cast<int>(order.size()); }
    const std::list<T>& Keys() const { return order; }

    /// Runs a list of three through a few uses, and logs what is left from head to tail.
    static void AutoTest() {
        LRU<int> list;
        list.ReserveSize = 3;
        for (const int key : {1, 2, 3, 1, 4})
            if (list.Use(key) > list.ReserveSize) list.DeleteTail();
        for (const int key : list.Keys()) Log::Info("LRU key {}", key);
    }

private:
    std::list<T> order;
    std::unordered_map<T, typename std::list<T>::iterator> lru;
};

}  // namespace anvil
