#include "command/command_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "command/pipe_reader.h"

extern char** environ;

namespace zt::command {
namespace {

constexpr std::string_view kWrapperScript =
    R"(exec 4>&2 2>/dev/null; (exec "$0" "$@" 2>&4 3>&- 4>&-); printf '%s' "$?" >&3)";
constexpr const char* kShell = "/bin/sh";
// A run with a time limit looks at its child this often at most.
constexpr std::chrono::milliseconds kLongestWaitStep{20};
// Our pipe ends are kept above the descriptors the child rearranges (0 to 3).
constexpr int kFirstPrivateFd = 10;

CommandError os_error(int error, std::string_view what) {
  return CommandError{CommandError::Kind::Os, error,
                      std::string(what) + ": " + std::strerror(error) + " (os error " +
                          std::to_string(error) + ")"};
}

struct Pipe {
  helpers::UniqueFd read;
  helpers::UniqueFd write;
};

std::optional<Pipe> make_pipe(int& error) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = errno;
    return std::nullopt;
  }
  Pipe pipe{helpers::UniqueFd(fds[0]), helpers::UniqueFd(fds[1])};
  for (helpers::UniqueFd* end : {&pipe.read, &pipe.write}) {
    const int moved = ::fcntl(end->get(), F_DUPFD_CLOEXEC, kFirstPrivateFd);
    if (moved < 0) {
      error = errno;
      return std::nullopt;
    }
    end->reset(moved);
  }
  return pipe;
}

std::vector<std::string> child_environment(const std::vector<EnvironmentChange>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    entries.emplace_back(*entry);
  }
  for (const auto& change : changes) {
    const auto prefix = change.name + "=";
    std::erase_if(entries, [&](const std::string& e) { return e.starts_with(prefix); });
    if (change.value) {
      entries.push_back(prefix + *change.value);
    }
  }
  return entries;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  out.reserve(texts.size() + 1);
  for (auto& text : texts) {
    out.push_back(text.data());
  }
  out.push_back(nullptr);
  return out;
}

class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // Input from the null device, output, error and the status report into our pipes. The
  // child starts with default signal handling, whatever the host ignores.
  int prepare(const Pipe& out, const Pipe& err, const Pipe& status,
              const std::optional<std::filesystem::path>& dir, bool ownProcessGroup) {
    int rc = posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    if (rc == 0) rc = posix_spawn_file_actions_adddup2(&actions_, out.write.get(), 1);
    if (rc == 0) rc = posix_spawn_file_actions_adddup2(&actions_, err.write.get(), 2);
    if (rc == 0) rc = posix_spawn_file_actions_adddup2(&actions_, status.write.get(), 3);
    if (rc == 0 && dir) rc = posix_spawn_file_actions_addchdir_np(&actions_, dir->c_str());
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGPIPE);
    sigset_t noMask;
    sigemptyset(&noMask);
    if (rc == 0) rc = posix_spawnattr_setsigdefault(&attributes_, &defaults);
    if (rc == 0) rc = posix_spawnattr_setsigmask(&attributes_, &noMask);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (ownProcessGroup) {
      flags |= POSIX_SPAWN_SETPGROUP;
      if (rc == 0) rc = posix_spawnattr_setpgroup(&attributes_, 0);
    }
    if (rc == 0) rc = posix_spawnattr_setflags(&attributes_, flags);
    return rc;
  }

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<std::int32_t> parse_i32(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
    if (value > std::int64_t{INT32_MAX} + 1) {
      return std::nullopt;
    }
  }
  value = negative ? -value : value;
  if (value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

class SystemCommandRunner final : public CommandRunner {
 public:
  CommandResult run(const Command& command) override { return run_command_capture(command); }
};

// How waiting for the wrapper ended: its wait status, no such child any more (reaped
// elsewhere), the limit reached, a stop asked for, or the error of a wait that failed.
struct WaitOutcome {
  std::optional<int> status;
  bool timedOut = false;
  int error = 0;
  bool stopped = false;
};

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

// The next pause of a polling wait: growing from 1 ms up to kLongestWaitStep, never past the
// deadline.
std::chrono::milliseconds next_pause(std::chrono::milliseconds& step, const Deadline& deadline,
                                     std::chrono::steady_clock::time_point now) {
  auto pause = step;
  if (deadline)
    pause = std::min(pause, std::chrono::ceil<std::chrono::milliseconds>(*deadline - now));
  step = std::min(step * 2, kLongestWaitStep);
  return pause;
}

// Looks at the child in growing steps until it ended, the deadline came or a stop was asked
// for.
WaitOutcome wait_polling(pid_t child, const Deadline& deadline,
                         const std::function<bool()>& stopWhen) {
  std::chrono::milliseconds step{1};
  while (true) {
    int status = 0;
    const pid_t rc = ::waitpid(child, &status, WNOHANG);
    if (rc == child) return {status};
    if (rc < 0 && errno != EINTR) return {std::nullopt, false, errno == ECHILD ? 0 : errno};
    if (stopWhen && stopWhen()) return {std::nullopt, false, 0, true};
    const auto now = std::chrono::steady_clock::now();
    if (deadline && now >= *deadline) return {std::nullopt, true};
    std::this_thread::sleep_for(next_pause(step, deadline, now));
  }
}

// Drains a pipe until its end, the deadline or a stop; absent unless it reached its end.
std::optional<std::string> join_polling(PipeReader& reader, const Deadline& deadline,
                                        const std::function<bool()>& stopWhen) {
  if (!stopWhen) return reader.join_until(*deadline);
  std::chrono::milliseconds step{1};
  while (true) {
    const auto now = std::chrono::steady_clock::now();
    auto until = now + next_pause(step, deadline, now);
    if (auto text = reader.join_until(until)) return text;
    if (stopWhen() || (deadline && std::chrono::steady_clock::now() >= *deadline)) {
      return std::nullopt;
    }
  }
}

// Ends the wrapper's whole process group: the shell, the program and whatever it started
// there. The wrapper itself is reaped when it has not been already.
void end_process_group(pid_t leader, bool reaped) {
  ::kill(-leader, SIGKILL);
  if (reaped) return;
  int status = 0;
  while (::waitpid(leader, &status, 0) < 0 && errno == EINTR) {
  }
}

std::string limit_text(std::chrono::milliseconds limit) {
  if (limit.count() % 1000 == 0) return std::to_string(limit.count() / 1000) + " s";
  return std::to_string(limit.count()) + " ms";
}

CommandError timed_out(const Command& command) {
  return CommandError{CommandError::Kind::TimedOut, 0,
                      command.program + " did not finish within " +
                          limit_text(command.timeLimit.value_or(std::chrono::milliseconds{0}))};
}

CommandError stopped(const Command& command) {
  return CommandError{CommandError::Kind::Stopped, 0, command.program + " was stopped"};
}

// Why a run that did not end by itself was ended: its stop, else its deadline.
CommandError ended(const Command& command) {
  return command.stopWhen && command.stopWhen() ? stopped(command) : timed_out(command);
}

// The process groups of the wrappers running; never destroyed, since a pool thread may still
// wait on its program while the process exits.
struct RunningGroups {
  std::mutex mutex;
  std::set<pid_t> leaders;
  bool ended = false;
};

RunningGroups& running_groups() {
  static auto* groups = new RunningGroups();
  return *groups;
}

class ListedGroup {
 public:
  explicit ListedGroup(pid_t leader) : leader_(leader) {
    std::lock_guard lock(running_groups().mutex);
    running_groups().leaders.insert(leader_);
    if (running_groups().ended) ::kill(-leader_, SIGKILL);
  }
  ~ListedGroup() {
    std::lock_guard lock(running_groups().mutex);
    running_groups().leaders.erase(leader_);
  }
  ListedGroup(const ListedGroup&) = delete;
  ListedGroup& operator=(const ListedGroup&) = delete;

 private:
  pid_t leader_;
};

// What this library started does not outlive the process.
struct EndAtExit {
  ~EndAtExit() { end_running_commands(); }
} gEndAtExit;

std::atomic<long long> gTimeLimitCapMs{0};

SystemCommandRunner gSystemRunner;
std::atomic<CommandRunner*> gCurrentRunner{&gSystemRunner};

}  // namespace

std::string_view wrapper_script() { return kWrapperScript; }

std::chrono::milliseconds effective_time_limit(std::chrono::milliseconds limit) {
  const long long cap = gTimeLimitCapMs.load();
  if (cap > 0 && limit.count() > cap) return std::chrono::milliseconds(cap);
  return limit;
}

ScopedTimeLimitCap::ScopedTimeLimitCap(std::chrono::milliseconds cap)
    : previous_(gTimeLimitCapMs.exchange(cap.count())) {}

ScopedTimeLimitCap::~ScopedTimeLimitCap() { gTimeLimitCapMs.store(previous_); }

void end_running_commands() {
  std::lock_guard lock(running_groups().mutex);
  running_groups().ended = true;
  for (const pid_t leader : running_groups().leaders) ::kill(-leader, SIGKILL);
}

SpawnResult spawn_with_status_pipe(const Command& command) {
  auto program = resolve_program(command);
  if (!program) {
    return program.error();
  }
  int error = 0;
  auto status = make_pipe(error);
  if (!status) return os_error(error, "cannot create the status pipe");
  auto out = make_pipe(error);
  if (!out) return os_error(error, "cannot create the output pipe");
  auto err = make_pipe(error);
  if (!err) return os_error(error, "cannot create the error pipe");

  SpawnSetup setup;
  if (const int rc = setup.prepare(*out, *err, *status, command.workingDir, true); rc != 0) {
    return os_error(rc, "cannot prepare the child process");
  }
  std::vector<std::string> argvTexts{kShell, "-c", std::string(kWrapperScript),
                                     program.value().native()};
  argvTexts.insert(argvTexts.end(), command.args.begin(), command.args.end());
  auto envTexts = child_environment(command.environment);
  auto argv = pointers(argvTexts);
  auto envp = pointers(envTexts);

  pid_t pid = -1;
  const int rc =
      posix_spawn(&pid, kShell, setup.actions(), setup.attributes(), argv.data(), envp.data());
  status->write.reset();
  out->write.reset();
  err->write.reset();
  if (rc != 0) {
    return os_error(rc, "cannot start /bin/sh");
  }
  return SpawnedCommand{pid, std::move(out->read), std::move(err->read), std::move(status->read)};
}

helpers::Result<int, CommandError> parse_reported_exit_status(std::string_view reported,
                                                              std::optional<int> waitedStatus) {
  if (const auto value = parse_i32(trim(reported))) {
    if (*value >= 129 && *value <= 192) {
      return *value - 128;
    }
    return static_cast<int>(static_cast<std::uint32_t>(*value) << 8);
  }
  if (waitedStatus) {
    return *waitedStatus;
  }
  return CommandError{CommandError::Kind::Other, 0,
                      "the program ended without reporting its exit status"};
}

CommandResult run_command_capture(const Command& given) {
  Command command = given;
  if (!command.timeLimit) command.timeLimit = kDefaultTimeLimit;
  const Deadline deadline =
      std::chrono::steady_clock::now() + effective_time_limit(*command.timeLimit);
  auto spawned = spawn_with_status_pipe(command);
  if (!spawned) {
    return spawned.error();
  }
  auto& child = spawned.value();
  const ListedGroup listed(child.pid);
  PipeReader stdoutReader(std::move(child.stdoutPipe));
  PipeReader stderrReader(std::move(child.stderrPipe));

  const WaitOutcome waited = wait_polling(child.pid, deadline, command.stopWhen);
  if (waited.timedOut || waited.stopped) {
    end_process_group(child.pid, false);
    return waited.stopped ? stopped(command) : timed_out(command);
  }
  if (waited.error != 0) {
    end_process_group(child.pid, false);
    return os_error(waited.error, "cannot wait for the child process");
  }

  const auto reported = read_all(child.statusPipe.get());
  child.statusPipe.reset();
  auto status = parse_reported_exit_status(reported, waited.status);
  CommandOutput output;
  // Something the program left running may still hold its output open: it is ended at the
  // deadline, or at a stop, with the rest of the group.
  auto out = join_polling(stdoutReader, deadline, command.stopWhen);
  auto err = out ? join_polling(stderrReader, deadline, command.stopWhen) : std::nullopt;
  if (!out || !err) {
    end_process_group(child.pid, true);
    return ended(command);
  }
  output.stdoutBytes = std::move(*out);
  output.stderrBytes = std::move(*err);
  if (!status) {
    return status.error();
  }
  output.status = status.value();
  return output;
}

CommandRunner& command_runner() { return *gCurrentRunner.load(); }

ScopedCommandRunner::ScopedCommandRunner(CommandRunner& replacement)
    : previous_(gCurrentRunner.exchange(&replacement)) {}

ScopedCommandRunner::~ScopedCommandRunner() { gCurrentRunner.store(previous_); }

}  // namespace zt::command
