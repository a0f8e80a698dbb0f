#pragma once

namespace anvil {

/// How much of this process is in memory now.
double ResidentMegabytes();
/// The most that has been.
double PeakResidentMegabytes();
/// What the game holds: the resident memory, but under the address and thread checkers the bytes allocated. The
/// address checker's allocator keeps what is freed for a while to catch its use, and the thread checker's shadow of
/// every byte touched is resident too.
double HeldMegabytes();

}  // namespace anvil
