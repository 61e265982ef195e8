#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "helpers/result.h"

namespace zt::command {

// A variable to set (value present) or to remove (value absent) in the child's environment.
// The limit of a run that names none: a query of a system tool answers well within it.
inline constexpr std::chrono::milliseconds kDefaultTimeLimit{std::chrono::minutes(2)};

struct EnvironmentChange {
  std::string name;
  std::optional<std::string> value;
};

// What to run. The program is a bare name looked up in PATH, or a path. Arguments are handed
// over as separate words and never pass through shell text. The child's standard input is
// always the null device; its output and error are always captured.
struct Command {
  std::string program;
  std::vector<std::string> args;
  std::vector<EnvironmentChange> environment;
  std::optional<std::filesystem::path> workingDir;
  // A run still going at this limit is ended with everything it started and fails as timed
  // out. Absent: kDefaultTimeLimit. Every child leads a process group of its own, which is
  // also ended when this process exits.
  std::optional<std::chrono::milliseconds> timeLimit;
  // Asked every few milliseconds while the program runs (on the thread that runs it); once it
  // answers true the run is ended with everything it started (the child then leads a process
  // group of its own) and fails as stopped. Empty: only the time limit ends a run.
  std::function<bool()> stopWhen;

  Command() = default;
  Command(std::string program, std::vector<std::string> args = {})
      : program(std::move(program)), args(std::move(args)) {}

  Command& set_env(std::string name, std::string value);
  Command& remove_env(std::string name);
  Command& in_dir(std::filesystem::path dir);
  Command& within(std::chrono::milliseconds limit);
};

// Everything a program wrote, and its wait status: exit code c gives c << 8, a terminating
// signal n gives n. Success is exactly status 0.
struct CommandOutput {
  std::string stdoutBytes;
  std::string stderrBytes;
  int status = 0;

  bool success() const { return status == 0; }
  // The exit code when the program ended by itself; nothing when a signal ended it.
  std::optional<int> exit_code() const;
  // The signal that ended the program, or nothing.
  std::optional<int> termination_signal() const;
};

struct CommandError {
  enum class Kind { NotFound, Os, TimedOut, Stopped, Other };
  Kind kind = Kind::Other;
  int osError = 0;  // errno for Kind::Os
  std::string message;
};

using CommandResult = helpers::Result<CommandOutput, CommandError>;

}  // namespace zt::command
