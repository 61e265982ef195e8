#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "command/command_runner.h"

namespace zt::cleaner {

// What a program run under the watchdog left behind.
struct WatchdogOutput {
  std::string stdoutBytes;
  std::string stderrBytes;
  bool endedByItself = false;  // a normal exit, not a signal
  std::int32_t exitCode = 0;   // meaningful only when endedByItself

  bool succeeded() const { return endedByItself && exitCode == 0; }
};
struct WatchdogNotFound {};
struct WatchdogTimedOut {};
struct WatchdogError {
  std::string text;
};

using WatchdogOutcome =
    std::variant<WatchdogOutput, WatchdogNotFound, WatchdogTimedOut, WatchdogError>;

// Runs a program with a time limit through the command runner: both outputs drained, and at
// the deadline its whole process group killed.
WatchdogOutcome run_with_watchdog(const std::filesystem::path& program,
                                  const std::vector<std::string>& arguments,
                                  std::chrono::milliseconds timeLimit);

// The working folder of tool runs: TMPDIR when set, else the per-user temporary folder.
std::filesystem::path tool_working_folder();

}  // namespace zt::cleaner
