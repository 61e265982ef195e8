#include "command/command.h"

#include <sys/wait.h>

namespace zt::command {

Command& Command::setEnv(std::string name, std::string value) {
  environment.push_back({std::move(name), std::move(value)});
  return *this;
}

Command& Command::removeEnv(std::string name) {
  environment.push_back({std::move(name), std::nullopt});
  return *this;
}

Command& Command::inDir(std::filesystem::path dir) {
  workingDir = std::move(dir);
  return *this;
}

std::optional<int> CommandOutput::exitCode() const {
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return std::nullopt;
}

std::optional<int> CommandOutput::terminationSignal() const {
  if (WIFSIGNALED(status)) {
    return WTERMSIG(status);
  }
  return std::nullopt;
}

}  // namespace zt::command
