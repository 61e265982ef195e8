#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_reader.h"
#include "zt_bridge/core_records.h"

namespace zt::monitor {

// The running processes with their processor share since the previous listing (none for a
// process that listing did not see), over each process's own interval and at most 100 % a
// thread, and ending a process. Both calls hold the sampler's
// lock for their whole run.
class ProcessSampler {
 public:
  ProcessSampler(const platform::SystemReader& reader, std::uint32_t ownPid);

  std::vector<bridge::ProcessInfoData> list();
  // Sends SIGKILL (force) or SIGTERM. Refuses pid 0, pids that a signed process id cannot
  // hold (they would name a process group) and this process itself.
  bool terminate(std::uint32_t pid, bool force);

 private:
  struct Seen {
    std::uint64_t cpuTime = 0;
    double readAtSeconds = 0;
    std::optional<std::uint32_t> uid;
  };

  const platform::SystemReader& reader_;
  std::uint32_t ownPid_;
  std::map<std::uint32_t, Seen> seen_;
  std::chrono::steady_clock::time_point lastListing_{};
  std::mutex lock_;
};

std::string process_status_text(platform::ProcessState state);

// The accounts that name process owners: user ids up to 65535, no "/false" or "/uucico"
// login shell, each name once.
std::vector<platform::UserAccount> owner_accounts(const std::vector<platform::UserAccount>& all);

}  // namespace zt::monitor
