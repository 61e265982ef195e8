#pragma once

// What the benchmarks share: medians, the load average, and running a peer program with its
// output discarded.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace zt::bench {

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline std::string load_average() {
  std::array<double, 3> load{};
  if (::getloadavg(load.data(), 3) != 3) return "unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
  return text;
}

// The program's path on PATH; empty when it is not there.
inline std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t pos = 0;
  while (pos <= dirs.size()) {
    auto end = dirs.find(':', pos);
    if (end == std::string::npos) end = dirs.size();
    const auto candidate = std::filesystem::path(dirs.substr(pos, end - pos)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    pos = end + 1;
  }
  return {};
}

// The number after `key` ("--files=") among the arguments, else `fallback`.
inline std::size_t option(int argc, char** argv, std::string_view key, std::size_t fallback) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(key)) return std::stoul(std::string(arg.substr(key.size())));
  }
  return fallback;
}

struct PeerRun {
  double seconds = -1;     // wall time; -1 when it could not be started
  bool succeeded = false;  // exited with status 0
  bool stopped = false;    // killed when it ran past its time limit
};

// Runs a program (its path first) in `cwd` with its output discarded; with a time limit, a run
// still going after that many seconds is killed.
inline PeerRun run_peer(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                        double limitSeconds = 0) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return {};
  const auto elapsed = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // With a limit, wait on a descriptor of the process, which wakes exactly when it ends.
  const int watch = limitSeconds > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)) : -1;
  if (watch >= 0) {
    pollfd ended{watch, POLLIN, 0};
    const bool inTime = ::poll(&ended, 1, static_cast<int>(limitSeconds * 1000)) > 0;
    ::close(watch);
    if (!inTime) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      return {elapsed(), false, true};
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {elapsed(), WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

}  // namespace zt::bench
