#pragma once

#include <map>
#include <string>
#include <vector>

#include "command/command_runner.h"

namespace zt::testing {

// Answers commands with recorded output, keyed by the program and its arguments joined with
// single spaces. Unknown commands fail as not found. Every command is recorded in `calls`.
class FakeCommandRunner final : public core::CommandRunner {
 public:
  std::map<std::string, core::CommandOutput> answers;
  std::vector<core::Command> calls;

  // Records `stdoutBytes` (and a status) for "program arg1 arg2 ...".
  void answer(const std::string& commandLine, std::string stdoutBytes, int status = 0,
              std::string stderrBytes = {});

  core::CommandResult run(const core::Command& command) override;

  static std::string key(const core::Command& command);
};

}  // namespace zt::testing
