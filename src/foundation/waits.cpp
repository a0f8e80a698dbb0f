/*
 * Runs a job on its own thread, which sets isDone afterwards, even after a throw, so the wait
 * ends.
 */
#include "foundation/waits.h"

#include "engine/scene/event.h"

namespace anvil {

WaitForThreadJob::WaitForThreadJob(std::function<void()> job)
    : thread([this, job = std::move(job)] {
          try {
              job();
          } catch (...) {
              LogCurrentException("WaitForThreadJob");
          }
          isDone = true;
      }) {}

}  // namespace anvil
