#pragma once

#include <chrono>
#include <cstdint>

namespace zt::operations {

using MonotonicClock = std::chrono::steady_clock;

// Whole milliseconds between two monotonic readings, truncated (1.9999 s gives 1999).
std::uint64_t elapsed_millis(MonotonicClock::time_point start, MonotonicClock::time_point end);

// Reads the clock when made; `millis()` gives the time since.
class ElapsedTimer {
 public:
  ElapsedTimer() : start_(MonotonicClock::now()) {}
  std::uint64_t millis() const { return elapsed_millis(start_, MonotonicClock::now()); }

 private:
  MonotonicClock::time_point start_;
};

}  // namespace zt::operations
