#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace anvil {

/// The process's spare byte arrays, in size classes, so that battle messages allocate nothing. Safe on any thread.
class MemoryPool {
public:
    /// An empty array stands for none.
    using Bytes = std::vector<std::uint8_t>;

    /// Longer arrays are not pooled.
    static constexpr int MAX_SIZE = 102400;
    /// Longer requests are refused.
    static constexpr int FatalErrorSize = 3145728;
    /// The most spare arrays of one class.
    static constexpr int MaxQueueSize = 512;

    /// At least `size` bytes, which may still hold an earlier user's data; none for a size out of range.
    static Bytes Alloc(int size);
    /// Takes the array and leaves `bytes` empty. One shorter than the smallest class stays with the caller.
    static void Recycle(Bytes& bytes);
    /// The length of a new array for that request.
    static int ToAllocSize(int request_size);
    /// Drops the spare arrays longer than 2048 bytes.
    static void Clear();
    /// Drops every spare array, as a new process has none.
    static void ResetStatics();

    static void PrintStatus() {}
    static void AutoTest() {}

private:
    /// Under the lock only.
    static std::deque<Bytes>& GetQueue(int size);
};

}  // namespace anvil
