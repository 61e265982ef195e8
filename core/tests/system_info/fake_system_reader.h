#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/system_reader.h"

namespace zt::testing {

// A reader that answers from fields the test sets. Processor and interface readings can be
// queued so that successive calls see successive values; the last one repeats.
class FakeSystemReader final : public platform::SystemReader {
 public:
  std::vector<std::vector<platform::ProcessorTicks>> processorReadings;
  std::vector<std::vector<platform::InterfaceCounters>> interfaceReadings;
  std::optional<platform::MemoryReading> memoryReading;
  platform::HostTexts host;
  std::optional<std::uint64_t> uptime;
  std::vector<std::vector<platform::ProcessReading>> processReadings;
  std::uint64_t unitsPerSecond = 100;
  std::vector<platform::UserAccount> accounts;
  std::optional<platform::DiskSpace> disk;
  mutable std::vector<std::pair<std::uint32_t, int>> signalsSent;
  bool deliverSignals = true;

  std::vector<platform::ProcessorTicks> processors() const override {
    return next(processorReadings, processorCalls_);
  }
  std::optional<platform::MemoryReading> memory() const override { return memoryReading; }
  std::vector<platform::InterfaceCounters> interfaces() const override {
    return next(interfaceReadings, interfaceCalls_);
  }
  platform::HostTexts host_texts() const override { return host; }
  std::optional<std::uint64_t> uptime_seconds() const override { return uptime; }
  std::vector<platform::ProcessReading> processes() const override {
    return next(processReadings, processCalls_);
  }
  std::optional<platform::ProcessReading> process(std::uint32_t pid) const override {
    if (processReadings.empty()) return std::nullopt;
    const auto shown = processCalls_ == 0 ? 0 : std::min(processCalls_, processReadings.size()) - 1;
    for (const auto& reading : processReadings[shown]) {
      if (reading.pid == pid) return reading;
    }
    return std::nullopt;
  }
  std::uint64_t cpu_time_units_per_second() const override { return unitsPerSecond; }
  std::vector<platform::UserAccount> user_accounts() const override { return accounts; }
  std::optional<platform::DiskSpace> disk_space(const std::string&) const override { return disk; }
  bool send_signal(std::uint32_t pid, int signal) const override {
    signalsSent.emplace_back(pid, signal);
    return deliverSignals;
  }

 private:
  template <class T>
  static T next(const std::vector<T>& queue, std::size_t& calls) {
    if (queue.empty()) return {};
    return queue[std::min(calls++, queue.size() - 1)];
  }
  mutable std::size_t processorCalls_ = 0;
  mutable std::size_t interfaceCalls_ = 0;
  mutable std::size_t processCalls_ = 0;
};

}  // namespace zt::testing
