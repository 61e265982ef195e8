#include "command/command.h"

#include <sys/wait.h>

namespace zt::command {

Command& Command::set_env(std::string name, std::string value) {
  environment.push_back({std::move(name), std::move(value)});
  return *this;
}

Command& Command::remove_env(std::string name) {
  environment.push_back({std::move(name), std::nullopt});
  return *this;
}

Command& Command::in_dir(std::filesystem::path dir) {
  workingDir = std::move(dir);
  return *this;
}

Command& Command::within(std::chrono::milliseconds limit) {
  timeLimit = limit;
  return *this;
}

std::optional<int> CommandOutput::exit_code() const {
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return std::nullopt;
}

std::optional<int> CommandOutput::termination_signal() const {
  if (WIFSIGNALED(status)) {
    return WTERMSIG(status);
  }
  return std::nullopt;
}

}  // namespace zt::command
