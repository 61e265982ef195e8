#pragma once

#include <string_view>

#include "command/command.h"
#include "helpers/unique_fd.h"

namespace zt::command {

// Runs a program to its end and collects both output streams and its status. Blocks until the
// program ends, or at most until the command's time limit: then the wrapper's whole process
// group (the program and everything it started there) is killed before the run fails as timed
// out. A program that cannot be found fails with "<program> not found" and starts nothing.
CommandResult run_command_capture(const Command& command);

// A started wrapper shell: its process id, the read ends of its output and error pipes and of
// its status pipe (descriptor 3 in the child, where the wrapper writes the exit status).
struct SpawnedCommand {
  pid_t pid = -1;
  helpers::UniqueFd stdoutPipe;
  helpers::UniqueFd stderrPipe;
  helpers::UniqueFd statusPipe;
};

using SpawnResult = helpers::Result<SpawnedCommand, CommandError>;

SpawnResult spawn_with_status_pipe(const Command& command);

// The wait status from what the wrapper wrote to the status pipe, else from waiting.
// `waitedStatus` is absent when waiting found no such child.
helpers::Result<int, CommandError> parse_reported_exit_status(std::string_view reported,
                                                              std::optional<int> waitedStatus);

// The program path the runner would start, or the not-found error.
helpers::Result<std::filesystem::path, CommandError> resolve_program(const Command& command);

// The fixed wrapper script given to /bin/sh -c.
std::string_view wrapper_script();

// The seam through which engines run system tools, so tests can answer with recorded output.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  virtual CommandResult run(const Command& command) = 0;
};

// How long a run with this limit really waits: the limit, or less while a test caps every
// wait (ScopedTimeLimitCap). What a failure tells is always the limit itself.
std::chrono::milliseconds effective_time_limit(std::chrono::milliseconds limit);

class ScopedTimeLimitCap {
 public:
  explicit ScopedTimeLimitCap(std::chrono::milliseconds cap);
  ~ScopedTimeLimitCap();
  ScopedTimeLimitCap(const ScopedTimeLimitCap&) = delete;
  ScopedTimeLimitCap& operator=(const ScopedTimeLimitCap&) = delete;

 private:
  long long previous_;
};

// Kills the process group of every program running, now and from now on (this process is
// ending). Also runs by itself when the library is unloaded at exit.
void end_running_commands();

// The runner in effect: the real one unless a test installed another.
CommandRunner& command_runner();

class ScopedCommandRunner {
 public:
  explicit ScopedCommandRunner(CommandRunner& replacement);
  ~ScopedCommandRunner();
  ScopedCommandRunner(const ScopedCommandRunner&) = delete;
  ScopedCommandRunner& operator=(const ScopedCommandRunner&) = delete;

 private:
  CommandRunner* previous_;
};

}  // namespace zt::command
