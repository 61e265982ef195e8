#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt::platform {

// Cumulative scheduler ticks of one logical processor since boot.
struct ProcessorTicks {
  std::string brand;
  std::uint64_t busy = 0;  // user + nice + system (and interrupt work where the system counts it)
  std::uint64_t idle = 0;
};

struct MemoryReading {
  std::uint64_t totalBytes = 0;
  std::uint64_t usedBytes = 0;
  std::uint64_t freeBytes = 0;
  std::uint64_t swapTotalBytes = 0;
  std::uint64_t swapFreeBytes = 0;
};

// Cumulative byte counters of one network interface.
struct InterfaceCounters {
  std::string name;
  std::uint64_t sentBytes = 0;
  std::uint64_t receivedBytes = 0;
};

struct HostTexts {
  std::optional<std::string> osType;  // the kernel's ("Linux")
  // The system as its maker names it, where that is not the kernel: a distribution's NAME
  // ("Debian GNU/Linux"), whose version osVersion then is.
  std::optional<std::string> distribution;
  std::optional<std::string> osVersion;
  std::optional<std::string> kernelRelease;
  std::optional<std::string> hostName;
};

enum class ProcessState { Idle, Running, Sleeping, Stopped, Zombie, Other };

struct ProcessReading {
  std::uint32_t pid = 0;
  std::string name;
  ProcessState state = ProcessState::Other;
  std::optional<std::uint32_t> uid;
  std::uint64_t residentBytes = 0;
  // Processor time used so far, in units of `SystemReader::cpu_time_units_per_second`.
  std::uint64_t cpuTime = 0;
  std::optional<std::uint32_t> threads;
  // When cpuTime was read, in seconds of a steady clock (0: not known): two readings of one
  // process are this far apart, however long the walk of the other processes took.
  double readAtSeconds = 0;
};

struct UserAccount {
  std::uint32_t uid = 0;
  std::string name;
  std::string shell;
};

// A file system's figures as df gives them: the blocks kept for the administrator are
// neither used nor available, so used + available can be less than the total.
struct DiskSpace {
  std::uint64_t totalBytes = 0;
  std::uint64_t usedBytes = 0;       // total minus every free block
  std::uint64_t availableBytes = 0;  // what unprivileged users may still use
};

// The system-information reader: processors, memory and swap, network counters, host names,
// uptime, processes, user accounts and file-system sizes. Every reading is taken afresh; the
// samplers above it keep the history that rates need.
class SystemReader {
 public:
  virtual ~SystemReader() = default;

  virtual std::vector<ProcessorTicks> processors() const = 0;
  virtual std::optional<MemoryReading> memory() const = 0;
  virtual std::vector<InterfaceCounters> interfaces() const = 0;
  virtual HostTexts host_texts() const = 0;
  virtual std::optional<std::uint64_t> uptime_seconds() const = 0;
  virtual std::vector<ProcessReading> processes() const = 0;
  virtual std::optional<ProcessReading> process(std::uint32_t pid) const = 0;
  virtual std::uint64_t cpu_time_units_per_second() const = 0;
  virtual std::vector<UserAccount> user_accounts() const = 0;
  virtual std::optional<DiskSpace> disk_space(const std::string& path) const = 0;
  // Sends `signal` to the process; true when it was delivered.
  virtual bool send_signal(std::uint32_t pid, int signal) const = 0;
};

// The reader in effect: this system's own unless a test installed another.
const SystemReader& system_reader();

// Installs another reader for the lifetime of the guard (tests only).
class ScopedSystemReader {
 public:
  explicit ScopedSystemReader(const SystemReader& replacement);
  ~ScopedSystemReader();
  ScopedSystemReader(const ScopedSystemReader&) = delete;
  ScopedSystemReader& operator=(const ScopedSystemReader&) = delete;

 private:
  const SystemReader* previous_;
};

}  // namespace zt::platform
