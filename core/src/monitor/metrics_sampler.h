#pragma once

#include <chrono>
#include <mutex>
#include <vector>

#include "platform/system_reader.h"
#include "zt_bridge/core_records.h"

namespace zt::monitor {

// Live processor, memory and network figures over a short window inside each call. Calls are
// serialised: each one holds the lock through both readings.
class MetricsSampler {
 public:
  explicit MetricsSampler(const platform::SystemReader& reader,
                          std::chrono::milliseconds window = std::chrono::milliseconds(250));

  bridge::DetailedMetricsData sample();

 private:
  // Updates the known interfaces with fresh counters; vanished ones keep their last counters.
  void refresh_interfaces();

  const platform::SystemReader& reader_;
  std::chrono::milliseconds window_;
  std::vector<platform::InterfaceCounters> interfaces_;
  std::mutex lock_;
};

// Busy share in percent of each processor between two readings (0 where nothing elapsed).
std::vector<float> per_processor_usage(const std::vector<platform::ProcessorTicks>& before,
                                       const std::vector<platform::ProcessorTicks>& after);

// Bytes per second from two cumulative sums; a counter that went backwards gives 0.
std::uint64_t bytes_per_second(std::uint64_t before, std::uint64_t after, double seconds);

}  // namespace zt::monitor
