#include "cleaner/watchdog.h"

#include <sys/wait.h>

#include "platform/environment.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

fs::path tool_working_folder() {
  if (auto tmp = platform::environment().variable("TMPDIR"); tmp && !tmp->empty()) {
    return fs::path(*tmp);
  }
  std::error_code error;
  auto folder = fs::temp_directory_path(error);
  return error ? fs::path("/tmp") : folder;
}

WatchdogOutcome run_with_watchdog(const fs::path& program,
                                  const std::vector<std::string>& arguments,
                                  std::chrono::milliseconds timeLimit) {
  return run_stoppable_with_watchdog(program, arguments, timeLimit, {});
}

WatchdogOutcome run_stoppable_with_watchdog(const fs::path& program,
                                            const std::vector<std::string>& arguments,
                                            std::chrono::milliseconds timeLimit,
                                            std::function<bool()> stopWhen) {
  command::Command command(program.native(), arguments);
  command.in_dir(tool_working_folder());
  command.within(timeLimit);
  command.stopWhen = std::move(stopWhen);
  auto result = command::run_command_capture(command);
  if (!result) {
    switch (result.error().kind) {
      case command::CommandError::Kind::NotFound:
        return WatchdogNotFound{};
      case command::CommandError::Kind::TimedOut:
        return WatchdogTimedOut{};
      case command::CommandError::Kind::Stopped:
        return WatchdogStopped{};
      case command::CommandError::Kind::Os:
      case command::CommandError::Kind::Other:
        break;
    }
    return WatchdogError{result.error().message};
  }
  WatchdogOutput output;
  output.stdoutBytes = std::move(result.value().stdoutBytes);
  output.stderrBytes = std::move(result.value().stderrBytes);
  output.endedByItself = WIFEXITED(result.value().status);
  output.exitCode = output.endedByItself ? WEXITSTATUS(result.value().status) : 0;
  return output;
}

}  // namespace zt::cleaner
