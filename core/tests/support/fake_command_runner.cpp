#include "support/fake_command_runner.h"

namespace zt::testing {

void FakeCommandRunner::answer(const std::string& commandLine, std::string stdoutBytes, int status,
                               std::string stderrBytes) {
  answers[commandLine] =
      command::CommandOutput{std::move(stdoutBytes), std::move(stderrBytes), status};
}

std::string FakeCommandRunner::key(const command::Command& command) {
  std::string line = command.program;
  for (const auto& arg : command.args) {
    line.append(" ").append(arg);
  }
  return line;
}

command::CommandResult FakeCommandRunner::run(const command::Command& command) {
  calls.push_back(command);
  const auto found = answers.find(key(command));
  if (found == answers.end()) {
    return command::CommandError{command::CommandError::Kind::NotFound, 0,
                                 command.program + " not found"};
  }
  return found->second;
}

}  // namespace zt::testing
