#pragma once

namespace anvil {

/// How much of this process is in memory now.
double ResidentMegabytes();
/// The most that has been.
double PeakResidentMegabytes();

}  // namespace anvil
