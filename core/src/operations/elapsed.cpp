#include "operations/elapsed.h"

namespace zt::operations {

std::uint64_t elapsed_millis(MonotonicClock::time_point start, MonotonicClock::time_point end) {
  if (end <= start) {
    return 0;
  }
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
  return static_cast<std::uint64_t>(nanos) / 1'000'000;
}

}  // namespace zt::operations
