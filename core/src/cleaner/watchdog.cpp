#include "cleaner/watchdog.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "command/pipe_reader.h"
#include "platform/environment.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

std::string os_error_text(int error, std::string_view what) {
  return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

fs::path tool_working_folder() {
  if (auto tmp = platform::environment().variable("TMPDIR"); tmp && !tmp->empty()) {
    return fs::path(*tmp);
  }
  std::error_code error;
  auto folder = fs::temp_directory_path(error);
  return error ? fs::path("/tmp") : folder;
}

void kill_process_group(pid_t child) {
  ::kill(-child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

WatchdogOutcome run_with_watchdog(const fs::path& program,
                                  const std::vector<std::string>& arguments,
                                  std::chrono::milliseconds timeLimit) {
  command::Command command(program.native(), arguments);
  command.in_dir(tool_working_folder());
  command.ownProcessGroup = true;
  auto spawned = command::spawn_with_status_pipe(command);
  if (!spawned) {
    if (spawned.error().kind == command::CommandError::Kind::NotFound) {
      return WatchdogNotFound{};
    }
    return WatchdogError{spawned.error().message};
  }
  auto& child = spawned.value();
  command::PipeReader out(std::move(child.stdoutPipe));
  command::PipeReader err(std::move(child.stderrPipe));

  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  std::optional<int> waited;
  while (true) {
    int status = 0;
    const pid_t rc = ::waitpid(child.pid, &status, WNOHANG);
    if (rc == child.pid) {
      waited = status;
      break;
    }
    if (rc < 0) {
      if (errno == EINTR) continue;
      if (errno == ECHILD) break;
      const auto text = os_error_text(errno, "cannot wait for the tool");
      kill_process_group(child.pid);
      return WatchdogError{text};
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      kill_process_group(child.pid);
      return WatchdogTimedOut{};
    }
    std::this_thread::sleep_for(kWatchdogPollInterval);
  }

  const auto reported = command::read_all(child.statusPipe.get());
  child.statusPipe.reset();
  const auto status = command::parse_reported_exit_status(reported, waited);
  if (!status) {
    kill_process_group(child.pid);
    return WatchdogError{status.error().message};
  }
  WatchdogOutput output;
  output.stdoutBytes = out.join();
  output.stderrBytes = err.join();
  output.endedByItself = WIFEXITED(status.value());
  output.exitCode = output.endedByItself ? WEXITSTATUS(status.value()) : 0;
  return output;
}

}  // namespace zt::cleaner
