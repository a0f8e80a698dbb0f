#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace anvil {

inline constexpr std::size_t MAX_NAVIGATION_THREADS = 8;

/// Called on the calling thread whenever `ParallelFor` is given work that it may spread over threads of its own,
/// however many processors this machine has: the tests check there that such code runs under the thread checker.
/// None unless set, and set before any such work.
struct ParallelWork {
    static inline void (*mayStartWorkers)() = nullptr;
};

/// Calls `work(index)` once for each index below `count`, on up to `MAX_NAVIGATION_THREADS` threads, the caller's
/// among them, and returns when all are done. Each call may change only what belongs to its index, so that the result
/// does not depend on which thread took which.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    if (count > 1 && ParallelWork::mayStartWorkers) ParallelWork::mayStartWorkers();
    std::atomic<std::size_t> next = 0;
    const auto take = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    const std::size_t threads =
        std::min({std::size_t{std::thread::hardware_concurrency()}, MAX_NAVIGATION_THREADS, count});
    std::vector<std::future<void>> helpers;
    for (std::size_t i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, take));
    take();
    for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace anvil
