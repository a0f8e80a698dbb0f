/*
 * Holds the bodies of small demo components that run on routines or once a frame. The two wait
 * demos log one error line before their wait and one after it, so that the gap between the lines
 * shows the wait at work. The others set an animator trigger, draw debug lines and toggle an
 * object.
 */
#include "devtools/demos.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/debug_lines.h"
#include "foundation/geometry.h"
#include "foundation/waits.h"

namespace anvil {
namespace {

constexpr const char* BEGUN = "1111111";
constexpr const char* FINISHED = "2222222222";

// Makes 24 million distance calculations. It touches only its own locals, so it can run on another
// thread without a lock.
void BusyWork() {
    constexpr int ROUNDS = 3'000'000;
    constexpr int DISTANCES_PER_ROUND = 8;
    // Volatile, so that the work is really done.
    volatile float one = 1;
    [[maybe_unused]] volatile float distance = 0;
    for (int step = 0; step < ROUNDS * DISTANCES_PER_ROUND; ++step)
        distance = Distance(Vector3::ZERO, Vector3::ONE * one);
}

}  // namespace

Routine WaitDemoScript1::Run1() {
    Log::Error(BEGUN);
    WaitForThreadJob job(BusyWork);
    co_await job;
    Log::Error(FINISHED);
}

Routine WaitDemoScript2::Run1() {
    Log::Error(BEGUN);
    c = 0;
    // The predicate holds for 50 calls and fails on the 51st, which leaves `c` at 51. Resetting
    // `c` first lets the routine be run again.
    WaitForLambada counting([this] { return ++c <= FRAMES; });
    co_await counting;
    Log::Error(FINISHED);
}

Routine TestAnimation::TriggerEverySecond() {
    while (true) {
        co_await WaitSeconds(1);
        Object().Require<Animator>().SetTrigger("moving");
        Log::Error("1111111111");
    }
}

void TestSMath::OnFrame() {
    const Vector3 start = Object().Position();
    DebugLines::Draw(start, end->Position(), Color::WHITE);
    DebugLines::Draw(probe->Position(), SMath::LineSegmentVsPointClosest(start, end->Position(), probe->Position()),
                     Color::RED);
}

void ShowOnKey::OnFrame() {
    // Flips the state that the target has now and keeps no copy, so other code may also show or
    // hide it.
    if (Input::GetKeyDown(key)) target->SetActive(!target->IsActiveSelf());
}

}  // namespace anvil
