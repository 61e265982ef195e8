#include "cpu_share/cpu_share.h"

#include <algorithm>

namespace zt::helpers {

double cpu_share_percent(const CpuTimeReading& before, const CpuTimeReading& after,
                         double fallbackSeconds, std::uint32_t threads) {
  const bool stamped = before.readAtSeconds > 0 && after.readAtSeconds > 0;
  const double seconds = stamped ? after.readAtSeconds - before.readAtSeconds : fallbackSeconds;
  const double used = after.cpuSeconds - before.cpuSeconds;
  if (!(seconds > 0) || !(used > 0)) return 0;
  return std::min(100.0 * used / seconds, 100.0 * std::max<std::uint32_t>(threads, 1));
}

}  // namespace zt::helpers
