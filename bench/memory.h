#pragma once

namespace anvil {

/// How much of this process is in memory now.
double ResidentMegabytes();
/// The most that has been.
double PeakResidentMegabytes();
/// What the game holds: the resident memory, but under the address checker, whose allocator keeps what is freed for
/// a while to catch its use, the bytes allocated.
double HeldMegabytes();

}  // namespace anvil
