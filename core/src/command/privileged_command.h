#pragma once

#include <string>
#include <vector>

#include "command/command.h"

namespace zt::command {

// How a command run as the administrator ended.
enum class PrivilegedEnd {
  Done,           // the program ran and exited with status 0
  Failed,         // the program ran and failed, or ended by a signal
  Dismissed,      // the administrator prompt was dismissed
  NoPrompt,       // no administrator prompt could be shown (no polkit agent, or no polkit)
  NotAuthorised,  // the prompt refused the authorisation
  Missing,        // the program, or pkexec, is not installed
};

struct PrivilegedRun {
  PrivilegedEnd end = PrivilegedEnd::Failed;
  // Failed and NotAuthorised: the tool's own message on one line (may be empty); Missing:
  // the name of the program that is not installed.
  std::string message;
  // Failed: all the tool wrote, its output then its errors, for a caller that reads the
  // tool's own reasons from it.
  std::string said = {};
};

// What runs a command as the administrator: the command itself with its program resolved
// when this process already runs as root, else pkexec with the resolved program and every
// argument as separate words. No shell ever sees them. Fails naming the missing program.
helpers::Result<Command, CommandError> administrator_command(const Command& command);

// Runs the command as the administrator through the command runner and reads how it ended.
PrivilegedRun run_as_administrator(const Command& command);

// The command as words a user reads: the program, then every argument.
std::string shown_command(const Command& command);

// What a tool wrote about its failure, on one line: its error output (else its output),
// lines trimmed and joined by spaces, tabs and other control characters as spaces.
std::string tool_message(const CommandOutput& output);

// True when this process runs with the administrator's rights.
bool runs_as_root();

// Makes `runs_as_root` answer `asRoot` for the lifetime of the guard (tests only).
class ScopedRootState {
 public:
  explicit ScopedRootState(bool asRoot);
  ~ScopedRootState();
  ScopedRootState(const ScopedRootState&) = delete;
  ScopedRootState& operator=(const ScopedRootState&) = delete;

 private:
  int previous_;
};

}  // namespace zt::command
