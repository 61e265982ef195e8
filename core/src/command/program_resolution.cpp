#include <sys/stat.h>

#include "command/command_runner.h"
#include "helpers/path_text.h"
#include "platform/environment.h"

namespace zt::command {
namespace {

bool is_executable_file(const std::filesystem::path& candidate) {
  struct stat info {};
  if (::stat(candidate.c_str(), &info) != 0) {
    return false;
  }
  return S_ISREG(info.st_mode) && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

// The search path: the command's own PATH change when it makes one (a removal means none),
// else the process's PATH.
std::optional<std::string> search_path(const Command& command) {
  const EnvironmentChange* change = nullptr;
  for (const auto& candidate : command.environment) {
    if (candidate.name == "PATH") {
      change = &candidate;
    }
  }
  if (change != nullptr) {
    return change->value;
  }
  return platform::environment().variable("PATH");
}

CommandError not_found(const Command& command) {
  return CommandError{CommandError::Kind::NotFound, 0,
                      helpers::lossy_utf8(command.program) + " not found"};
}

// The child changes into the working folder before the shell runs the program, so the path
// handed over must not depend on the current folder.
std::filesystem::path anchored(const std::filesystem::path& candidate) {
  if (candidate.is_absolute()) {
    return candidate;
  }
  std::error_code error;
  auto absolute = std::filesystem::absolute(candidate, error);
  return error ? candidate : absolute;
}

}  // namespace

helpers::Result<std::filesystem::path, CommandError> resolve_program(const Command& command) {
  const std::filesystem::path program(command.program);
  if (command.program.find('/') != std::string::npos) {
    auto candidate =
        (command.workingDir && program.is_relative()) ? *command.workingDir / program : program;
    if (!is_executable_file(candidate)) {
      return not_found(command);
    }
    return anchored(candidate);
  }
  const auto folders = search_path(command);
  if (!folders) {
    return not_found(command);
  }
  std::size_t start = 0;
  while (start <= folders->size()) {
    auto end = folders->find(':', start);
    if (end == std::string::npos) {
      end = folders->size();
    }
    const auto candidate = std::filesystem::path(folders->substr(start, end - start)) / program;
    if (!command.program.empty() && is_executable_file(candidate)) {
      return anchored(candidate);
    }
    start = end + 1;
  }
  return not_found(command);
}

}  // namespace zt::command
