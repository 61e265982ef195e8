#include "monitor/process_sampler.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <set>

#include "cpu_share/cpu_share.h"
#include "engines/probes_engine.h"
#include "helpers/path_text.h"

namespace zt::monitor {
namespace {

std::string owner_name(const std::vector<platform::UserAccount>& accounts,
                       const std::optional<std::uint32_t>& uid) {
  if (!uid) return {};
  for (const auto& account : accounts) {
    if (account.uid == *uid) return account.name;
  }
  return {};
}

}  // namespace

std::string process_status_text(platform::ProcessState state) {
  switch (state) {
    case platform::ProcessState::Idle:
      return "Idle";
    case platform::ProcessState::Running:
      return "Running";
    case platform::ProcessState::Sleeping:
      return "Sleeping";
    case platform::ProcessState::Stopped:
      return "Stopped";
    case platform::ProcessState::Zombie:
      return "Zombie";
    case platform::ProcessState::Other:
      break;
  }
  return "Unknown";
}

std::vector<platform::UserAccount> owner_accounts(const std::vector<platform::UserAccount>& all) {
  std::vector<platform::UserAccount> accounts;
  std::set<std::string> names;
  for (const auto& account : all) {
    if (account.uid > 65535 || account.shell.ends_with("/false") ||
        account.shell.ends_with("/uucico") || !names.insert(account.name).second) {
      continue;
    }
    accounts.push_back(account);
  }
  return accounts;
}

ProcessSampler::ProcessSampler(const platform::SystemReader& reader, std::uint32_t ownPid)
    : reader_(reader), ownPid_(ownPid) {}

std::vector<bridge::ProcessInfoData> ProcessSampler::list() {
  const std::lock_guard guard(lock_);
  const auto now = std::chrono::steady_clock::now();
  // Stands for a process's own interval only where its readings carry no time.
  const double sinceLast = std::chrono::duration<double>(now - lastListing_).count();
  lastListing_ = now;
  const auto unitsPerSecond =
      static_cast<double>(std::max<std::uint64_t>(reader_.cpu_time_units_per_second(), 1));

  const auto accounts = owner_accounts(reader_.user_accounts());
  std::map<std::uint32_t, Seen> nowSeen;
  std::vector<bridge::ProcessInfoData> list;
  for (auto& reading : reader_.processes()) {
    Seen seen{reading.cpuTime, reading.readAtSeconds, reading.uid};
    // Only a process seen at the previous listing has a share measured over an interval;
    // a new one (every process at the first listing) has none yet.
    std::optional<float> cpuPercent;
    if (const auto earlier = seen_.find(reading.pid); earlier != seen_.end()) {
      if (!seen.uid) seen.uid = earlier->second.uid;
      const helpers::CpuTimeReading before{
          static_cast<double>(earlier->second.cpuTime) / unitsPerSecond,
          earlier->second.readAtSeconds};
      const helpers::CpuTimeReading after{static_cast<double>(reading.cpuTime) / unitsPerSecond,
                                          reading.readAtSeconds};
      // A process whose threads could not be counted is held to no thread limit.
      const std::uint32_t threads =
          reading.threads.value_or(std::numeric_limits<std::uint32_t>::max());
      cpuPercent =
          static_cast<float>(helpers::cpu_share_percent(before, after, sinceLast, threads));
    }
    bridge::ProcessInfoData info;
    info.pid = reading.pid;
    info.name = helpers::shown_path(reading.name);
    info.cpuPercent = cpuPercent;
    info.memory = reading.residentBytes;
    info.status = process_status_text(reading.state);
    info.user = owner_name(accounts, seen.uid);
    info.threads = reading.threads;
    list.push_back(std::move(info));
    nowSeen[reading.pid] = seen;
  }
  seen_ = std::move(nowSeen);  // processes that ended are forgotten
  return list;
}

bool ProcessSampler::terminate(std::uint32_t pid, bool force) {
  if (pid == 0 || pid > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max()) ||
      pid == ownPid_) {
    return false;
  }
  const std::lock_guard guard(lock_);
  if (!reader_.process(pid)) return false;
  return reader_.send_signal(pid, force ? SIGKILL : SIGTERM);
}

namespace {

ProcessSampler& process_sampler() {
  static ProcessSampler sampler(platform::system_reader(), static_cast<std::uint32_t>(::getpid()));
  return sampler;
}

}  // namespace

std::vector<bridge::ProcessInfoData> list_processes() { return process_sampler().list(); }

bool terminate_process(std::uint32_t pid, bool force) {
  return process_sampler().terminate(pid, force);
}

}  // namespace zt::monitor
