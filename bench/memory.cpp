/*
 * Asks the Linux kernel, or under a sanitizer its allocator, how much memory this process uses,
 * and gives it in megabytes of 1024 * 1024 bytes.
 */
#include "bench/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define COUNT_ALLOCATED_BYTES
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace anvil {
namespace {

constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;

}  // namespace

double ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // statm counts pages: 25600 pages of 4096 bytes are 100 megabytes.
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / BYTES_PER_MEGABYTE;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the 1024.
    return static_cast<double>(usage.ru_maxrss) * 1024 / BYTES_PER_MEGABYTE;
}

double HeldMegabytes() {
#ifdef COUNT_ALLOCATED_BYTES
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / BYTES_PER_MEGABYTE;
#else
    return ResidentMegabytes();
#endif
}

}  // namespace anvil
