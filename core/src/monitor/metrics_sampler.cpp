#include "monitor/metrics_sampler.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <thread>

#include "engines/probes_engine.h"

namespace zt::monitor {
namespace {

struct CounterSums {
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
};

CounterSums sum_counters(const std::vector<platform::InterfaceCounters>& interfaces) {
  CounterSums sums;
  for (const auto& counters : interfaces) {
    sums.sent += counters.sentBytes;
    sums.received += counters.receivedBytes;
  }
  return sums;
}

std::string busiest_interface(const std::vector<platform::InterfaceCounters>& interfaces) {
  std::string name;
  std::uint64_t largest = 0;
  for (const auto& counters : interfaces) {
    const auto total = counters.receivedBytes + counters.sentBytes;
    if (name.empty() || total >= largest) {
      largest = total;
      name = counters.name;
    }
  }
  return name;
}

bridge::MemoryMetricsData memory_figures(const std::optional<platform::MemoryReading>& memory) {
  bridge::MemoryMetricsData figures;
  if (!memory) return figures;
  figures.total = memory->totalBytes;
  figures.used = memory->usedBytes;
  figures.free = memory->freeBytes;
  figures.swapTotal = memory->swapTotalBytes;
  figures.swapUsed = memory->swapTotalBytes > memory->swapFreeBytes
                         ? memory->swapTotalBytes - memory->swapFreeBytes
                         : 0;
  return figures;
}

}  // namespace

std::vector<float> per_processor_usage(const std::vector<platform::ProcessorTicks>& before,
                                       const std::vector<platform::ProcessorTicks>& after) {
  std::vector<float> usage;
  usage.reserve(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i >= before.size()) {
      usage.push_back(0.0F);
      continue;
    }
    const auto busy = after[i].busy >= before[i].busy ? after[i].busy - before[i].busy : 0;
    const auto idle = after[i].idle >= before[i].idle ? after[i].idle - before[i].idle : 0;
    const auto all = busy + idle;
    usage.push_back(all == 0 ? 0.0F
                             : static_cast<float>(static_cast<double>(busy) /
                                                  static_cast<double>(all) * 100.0));
  }
  return usage;
}

std::uint64_t bytes_per_second(std::uint64_t before, std::uint64_t after, double seconds) {
  if (after <= before) return 0;
  const double rate = static_cast<double>(after - before) / seconds;
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  if (rate >= static_cast<double>(kMax)) return kMax;
  return static_cast<std::uint64_t>(rate);
}

MetricsSampler::MetricsSampler(const platform::SystemReader& reader,
                               std::chrono::milliseconds window)
    : reader_(reader), window_(window), interfaces_(reader.interfaces()) {}

void MetricsSampler::refresh_interfaces() {
  for (auto& fresh : reader_.interfaces()) {
    auto known = std::find_if(interfaces_.begin(), interfaces_.end(),
                              [&](const auto& counters) { return counters.name == fresh.name; });
    if (known == interfaces_.end()) {
      interfaces_.push_back(std::move(fresh));
    } else {
      *known = std::move(fresh);
    }
  }
}

bridge::DetailedMetricsData MetricsSampler::sample() {
  const std::lock_guard guard(lock_);
  const auto processorsBefore = reader_.processors();
  refresh_interfaces();
  const auto before = sum_counters(interfaces_);

  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(window_);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double seconds = std::max(elapsed.count(), 0.001);

  const auto processorsAfter = reader_.processors();
  const auto memory = reader_.memory();
  refresh_interfaces();
  const auto after = sum_counters(interfaces_);

  bridge::DetailedMetricsData data;
  data.cpu.perCore = per_processor_usage(processorsBefore, processorsAfter);
  data.cpu.usage = data.cpu.perCore.empty()
                       ? 0.0F
                       : std::accumulate(data.cpu.perCore.begin(), data.cpu.perCore.end(), 0.0F) /
                             static_cast<float>(data.cpu.perCore.size());
  data.memory = memory_figures(memory);
  data.network.sentPerSecond = bytes_per_second(before.sent, after.sent, seconds);
  data.network.receivedPerSecond = bytes_per_second(before.received, after.received, seconds);
  data.network.sentTotal = after.sent;
  data.network.receivedTotal = after.received;
  data.network.interfaceName = busiest_interface(interfaces_);
  return data;
}

bridge::DetailedMetricsData sample_detailed_metrics() {
  // Created on first use and never destroyed: a worker thread may be inside a sample while
  // the process exits.
  static MetricsSampler& sampler = *new MetricsSampler(platform::system_reader());
  return sampler.sample();
}

}  // namespace zt::monitor
