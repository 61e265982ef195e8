#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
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
// Ended because the work that asked for it was stopped.
struct WatchdogStopped {};
struct WatchdogError {
  std::string text;
};

using WatchdogOutcome = std::variant<WatchdogOutput, WatchdogNotFound, WatchdogTimedOut,
                                     WatchdogStopped, WatchdogError>;

// Runs a program with a time limit through the command runner: both outputs drained, and at
// the deadline its whole process group killed.
WatchdogOutcome run_with_watchdog(const std::filesystem::path& program,
                                  const std::vector<std::string>& arguments,
                                  std::chrono::milliseconds timeLimit);

// The same, ended as well, with everything it started, as soon as `stopWhen` answers true
// (asked every few milliseconds on this thread).
WatchdogOutcome run_stoppable_with_watchdog(const std::filesystem::path& program,
                                            const std::vector<std::string>& arguments,
                                            std::chrono::milliseconds timeLimit,
                                            std::function<bool()> stopWhen);

// The working folder of tool runs: TMPDIR when set, else the per-user temporary folder.
std::filesystem::path tool_working_folder();

}  // namespace zt::cleaner
