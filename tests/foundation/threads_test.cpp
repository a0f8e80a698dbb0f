/*
 * Checks how work and memory pass between threads: tasks posted to MainThread, queues and pools
 * under contention, a misused lock, and routines that wait. Posted tasks run inside RunFrames, so
 * a test decides when they run and can count what one frame did. Where a frame's share of time
 * matters, the test replaces PacingClock, which keeps the outcome independent of the machine's
 * speed.
 */
#include <atomic>
#include <thread>

#include "engine/core.h"
#include "foundation/main_thread.h"
#include "foundation/memory_pool.h"
#include "foundation/object_pool.h"
#include "foundation/pacing.h"
#include "foundation/thread_safe_queue.h"
#include "foundation/waits.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

using HandOffThreads = EngineTest;

// Returns only when all four threads have finished, because each jthread joins as the vector is
// destroyed. Work may therefore capture the caller's locals by reference.
void OnFourThreads(const std::function<void()>& work) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back(work);
}

TEST_F(HandOffThreads, PostedTasksRunOnTheNextFrameWhateverOneOfThemThrowsAndAFailureIsLogged) {
    EXPECT_EQ(MainThread::PostToInstance([] {}), MainThread::Posted::NoDispatcher);
    MainThread& dispatcher = SceneObject::Create("dispatcher").Add<MainThread>();
    int ran = 0;
    int spread = 0;
    dispatcher.Post([] { throw std::runtime_error("dropped"); });
    // A task posted by a running task waits for the following frame: ran is 400 after the first
    // frame and 1400 after the second.
    dispatcher.Post([&] { dispatcher.Post([&] { ran += 1000; }); });
    OnFourThreads([&] {
        // The counter can be a plain int although four threads post, since the increments
        // themselves run one after another within the frame.
        for (int i = 0; i < 100; ++i) MainThread::PostToInstance([&] { ++ran; });
    });
    // Tasks of this kind run one a frame, so two of the three have run after two frames.
    for (int i = 0; i < 3; ++i) dispatcher.PostPerFrameTask([&] { ++spread; });
    RunFrames();
    EXPECT_EQ(ran, 400);
    EXPECT_EQ(log.Count("MainThread: a posted task failed: dropped"), 1);
    RunFrames();
    EXPECT_EQ(ran, 1400);
    EXPECT_EQ(spread, 2);

    // A peer can make a task fail for every message it sends: the log hears of a few a second.
    for (int i = 0; i < 200; ++i) dispatcher.Post([] { throw std::logic_error("again"); });
    RunFrames();
    EXPECT_GE(log.Count("a posted task failed: again"), 1);
    EXPECT_LT(log.Count("a posted task failed"), 10);
    ExpectError("a posted task failed");
}

TEST_F(HandOffThreads, ABacklogRunsAShareAFrameInOrderWithinItsBytes) {
    using Posted = MainThread::Posted;
    MainThread& dispatcher = SceneObject::Create("dispatcher").Add<MainThread>();
    // The clock stands still, so that only the count limits a frame.
    PacingClock::Set([] { return PacingClock::Clock::time_point{}; });
    std::vector<int> ran;
    std::atomic<int> threads = 0;
    OnFourThreads([&] {
        // Numbers the threads from 0 to 3, so that each value tells who posted it and when: 2004
        // is the fifth post of thread 2.
        const int thread = threads++;
        for (int i = 0; i < 300; ++i) dispatcher.Post([&ran, n = thread * 1000 + i] { ran.push_back(n); });
    });
    RunFrames();
    EXPECT_EQ(std::ssize(ran), MainThread::MAX_TASKS_PER_FRAME);
    dispatcher.Post([&] { ran.push_back(-1); });
    RunFrames(2);
    ASSERT_EQ(ran.size(), 1201);
    EXPECT_EQ(ran.back(), -1);
    for (int thread = 0; thread < 4; ++thread) {
        std::vector<int> own;
        // Order is promised only within one thread, so each thread's values are picked out and
        // checked alone. The test for n >= 0 matters because -1 / 1000 is 0, which would count the
        // marker as thread 0's.
        std::copy_if(ran.begin(), ran.end(), std::back_inserter(own),
                     [&](int n) { return n >= 0 && n / 1000 == thread; });
        EXPECT_EQ(own.size(), 300);
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end()));
    }

    // What waits is bounded in bytes; a notice is always taken, and what has run makes room.
    EXPECT_EQ(dispatcher.Post([] {}, MainThread::MAX_WAITING_BYTES - 100), Posted::Queued);
    // Room for 100 bytes is left, and a post that names no size counts for more than that. The
    // next one declares 0 bytes and is taken.
    EXPECT_EQ(dispatcher.Post([] {}), Posted::Refused);
    EXPECT_EQ(dispatcher.Post([&] { ran.push_back(-2); }, 0), Posted::Queued);
    RunFrames();
    EXPECT_EQ(ran.back(), -2);
    EXPECT_EQ(MainThread::PostToInstance([] {}, MainThread::MAX_WAITING_BYTES), Posted::Queued);
}

TEST_F(HandOffThreads, AFrameRunsAFloorOfTasksHoweverSlowThenWhatStartsWithinItsShare) {
    using std::chrono::microseconds;
    MainThread& dispatcher = SceneObject::Create("dispatcher").Add<MainThread>();
    PacingClock::Clock::time_point now{};
    PacingClock::Set([&] { return now; });
    struct Case {
        int posted;
        /// What each task takes on the clock.
        microseconds each;
        /// How many run in the first frame.
        int first;
    };
    const Case cases[] = {
        {400, microseconds(4000), 400},  // a burst on a busy machine: all of it in the next frame
        {2000, microseconds(0), MainThread::MAX_TASKS_PER_FRAME},
        {2000, microseconds(10), MainThread::MIN_TASKS_PER_FRAME},  // the floor alone outlasts the share
        {2000, microseconds(5), 800},                               // the floor, and then 4 ms' worth in all
    };
    for (const Case& test : cases) {
        std::vector<int> ran;
        for (int i = 0; i < test.posted; ++i) {
            dispatcher.Post([&, i] {
                // The clock moves only here, while a task runs, so a frame's use of time is
                // exactly its number of tasks times test.each. The tasks also refer to this
                // round's ran, so the queue must be empty before the round ends.
                now += test.each;
                ran.push_back(i);
            });
        }
        RunFrames();
        EXPECT_EQ(std::ssize(ran), test.first) << test.posted << " tasks of " << test.each.count() << " us";
        // Each frame runs at least the floor while enough tasks wait, so this many frames are
        // enough to empty the queue even in the slowest case.
        RunFrames(test.posted / MainThread::MIN_TASKS_PER_FRAME + 1);
        EXPECT_EQ(std::ssize(ran), test.posted);
        EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
    }
}

TEST_F(HandOffThreads, QueuesAndPoolsLoseNothingUnderContention) {
    struct Record : ObjectRecycleableBase<Record> {};
    ThreadSafeQueue<int> queue;
    OnFourThreads([&] {
        for (int i = 0; i < 200; ++i) {
            queue.Enqueue(std::make_unique<int>(i));
            MemoryPool::Bytes bytes = MemoryPool::Alloc(128);
            MemoryPool::Recycle(bytes);
            ObjectPoolThreadSafe<Record>::Recycle(ObjectPoolThreadSafe<Record>::Alloc());
        }
    });
    EXPECT_EQ(queue.Count(), 800);
    // A thread holds at most one record at a time, so four threads never need more than four of
    // them.
    EXPECT_LE(ObjectPoolThreadSafe<Record>::Reserve(), 4);
    queue.Clear();
    EXPECT_EQ(queue.Dequeue(), nullptr);
}

TEST_F(HandOffThreads, ABoundedQueueTakesNoMoreThanItsBytesHoweverManyFillIt) {
    // Each item's value serves as its size in bytes. Of the 800 attempts at 10 bytes, 100 fill the
    // limit of 1000 and the other 700 are refused.
    ThreadSafeQueue<int> queue(1000, [](const int& item) { return static_cast<std::size_t>(item); });
    std::atomic<int> refused = 0;
    OnFourThreads([&] {
        for (int i = 0; i < 200; ++i) refused += queue.Enqueue(std::make_unique<int>(10)) ? 0 : 1;
    });
    EXPECT_EQ(queue.Count(), 100);
    EXPECT_EQ(refused, 700);
    EXPECT_EQ(queue.ByteCount(), 1000u);

    EXPECT_FALSE(queue.Enqueue(std::make_unique<int>(1)));
    EXPECT_EQ(*queue.Dequeue(), 10);
    EXPECT_TRUE(queue.Enqueue(std::make_unique<int>(10)));
    EXPECT_FALSE(queue.Enqueue(std::make_unique<int>(1001)));
    queue.Clear();
    EXPECT_EQ(queue.ByteCount(), 0u);
    EXPECT_TRUE(queue.Enqueue(std::make_unique<int>(1000)));
}

TEST_F(HandOffThreads, AMisusedSpinLockLogsInsteadOfHanging) {
    SpinLock lock;
    const SpinLockGuard guard(lock);
    // The guard already holds the lock on this thread, so a second Lock would wait for itself
    // forever if it were not caught.
    lock.Lock();
    std::jthread([&] { lock.Release(); }).join();
    ExpectError("This Thread has own this lock");
    ExpectError("This Thread has not own this lock");
}

// Waits in three ways in turn and sets done only after the last, so a job that throws must still
// let the routine go on. Both pointers must stay valid until the routine ends.
Routine WaitThrice(int* frames, bool* done) {
    UserTypeWait bare;
    co_await bare;
    WaitForLambada fifty([frames] { return ++*frames < 50; });
    co_await fifty;
    WaitForThreadJob job([] { throw std::runtime_error("the job failed"); });
    co_await job;
    *done = true;
}

TEST_F(HandOffThreads, WaitObjectsReleaseTheirRoutineEvenWhenAJobFails) {
    int frames = 0;
    bool done = false;
    SceneObject::Create("waiter").Add<Component>().StartRoutine(WaitThrice(&frames, &done));
    RunFrames(21);
    // One of the 21 frames passes before the first poll. The remaining 30 polls and the job are
    // left to WaitUntil.
    EXPECT_EQ(frames, 20);
    EXPECT_TRUE(WaitUntil([&] { return done; }));
    ExpectError("the job failed");
}

}  // namespace
}  // namespace anvil
