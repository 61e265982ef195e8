#pragma once

#include <map>
#include <string>
#include <vector>

#include "command/command_runner.h"

namespace zt::testing {

// Answers commands with recorded output, keyed by the program and its arguments joined with
// single spaces. Unknown commands fail as not found. Every command is recorded in `calls`.
class FakeCommandRunner final : public command::CommandRunner {
 public:
  std::map<std::string, command::CommandOutput> answers;
  std::vector<command::Command> calls;

  // Records `stdoutBytes` (and a status) for "program arg1 arg2 ...".
  void answer(const std::string& commandLine, std::string stdoutBytes, int status = 0,
              std::string stderrBytes = {});

  command::CommandResult run(const command::Command& command) override;

  static std::string key(const command::Command& command);
};

}  // namespace zt::testing
