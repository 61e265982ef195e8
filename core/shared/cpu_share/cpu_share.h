#pragma once

#include <cstdint>

namespace zt::helpers {

// The processor time a process had used at one reading.
struct CpuTimeReading {
  double cpuSeconds = 0;     // since the process started
  double readAtSeconds = 0;  // when it was read, on a steady clock (0: not known)
};

// The one CPU share of the application, the Processes tab's and the background programs':
// what a process used between two readings, in percent of one processor (100 for one
// processor kept busy, as top shows it). It is measured over that process's own interval,
// from its first reading's stamp to its second's, never over the time between two walks of
// the process table, which a long walk stretches for the processes read late; only where a
// reading carries no stamp does `fallbackSeconds` stand for the interval. A thread runs on
// one processor at a time, so the share is never more than 100 for each thread (at least
// one): above that is the clock ticks' rounding. 0 when no time passed or none was used.
double cpu_share_percent(const CpuTimeReading& before, const CpuTimeReading& after,
                         double fallbackSeconds, std::uint32_t threads);

}  // namespace zt::helpers
