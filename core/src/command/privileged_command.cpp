#include "command/privileged_command.h"

#include <unistd.h>

#include <atomic>

#include "command/command_runner.h"
#include "helpers/path_text.h"

namespace zt::command {
namespace {

constexpr const char* kPkexec = "pkexec";
// pkexec's own exit statuses: the prompt was dismissed, or pkexec itself failed
// (authorisation refused, polkit unreachable, no authentication agent).
constexpr int kPromptDismissed = 126;
constexpr int kPkexecFailed = 127;
constexpr std::size_t kMessageLimit = 400;

// -1: ask the system; 0 or 1: what a test installed.
std::atomic<int> gRootState{-1};

bool is_noise(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string one_line(std::string_view text) {
  std::string line;
  bool pendingSpace = false;
  for (const char c : text) {
    if (is_noise(c) || c == ' ') {
      pendingSpace = !line.empty();
      continue;
    }
    if (pendingSpace) line.push_back(' ');
    pendingSpace = false;
    line.push_back(c);
  }
  if (line.size() <= kMessageLimit) return line;
  std::size_t cut = kMessageLimit;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut) + "…";
}

PrivilegedRun missing(const std::string& program) {
  return {PrivilegedEnd::Missing, helpers::lossy_utf8(program)};
}

// pkexec's prompt statuses come first; any other status is the program's own.
PrivilegedRun read_pkexec_end(const CommandOutput& output) {
  const auto code = output.exit_code();
  const auto message = tool_message(output);
  if (code == kPromptDismissed) return {PrivilegedEnd::Dismissed, {}};
  if (code == kPkexecFailed) {
    // "Error getting authority: ... Could not connect" without polkit; "No authentication
    // agent found." without an agent in the session.
    if (message.find("Error getting authority") != std::string::npos ||
        message.find("No authentication agent found") != std::string::npos) {
      return {PrivilegedEnd::NoPrompt, message};
    }
    return {PrivilegedEnd::NotAuthorised, message};
  }
  if (output.success()) return {PrivilegedEnd::Done, {}};
  return {PrivilegedEnd::Failed, message, output.stdoutBytes + output.stderrBytes};
}

}  // namespace

bool runs_as_root() {
  const int state = gRootState.load();
  if (state >= 0) return state == 1;
  return ::geteuid() == 0;
}

ScopedRootState::ScopedRootState(bool asRoot) : previous_(gRootState.exchange(asRoot ? 1 : 0)) {}

ScopedRootState::~ScopedRootState() { gRootState.store(previous_); }

helpers::Result<Command, CommandError> administrator_command(const Command& command) {
  auto program = resolve_program(command);
  if (!program) return program.error();
  Command resolved = command;
  resolved.program = program.value().native();
  if (runs_as_root()) return resolved;
  auto pkexec = resolve_program(Command(kPkexec));
  if (!pkexec) return pkexec.error();
  Command elevated(pkexec.value().native(), {resolved.program});
  elevated.args.insert(elevated.args.end(), resolved.args.begin(), resolved.args.end());
  elevated.timeLimit = resolved.timeLimit;
  elevated.stopWhen = resolved.stopWhen;
  return elevated;
}

PrivilegedRun run_as_administrator(const Command& command) {
  if (!resolve_program(command)) return missing(command.program);
  auto elevated = administrator_command(command);
  if (!elevated) return missing(kPkexec);
  const bool throughPkexec = !runs_as_root();
  auto run = command_runner().run(elevated.value());
  if (!run) {
    if (run.error().kind == CommandError::Kind::NotFound) {
      return missing(throughPkexec ? kPkexec : command.program);
    }
    return {PrivilegedEnd::Failed, one_line(run.error().message)};
  }
  if (throughPkexec) return read_pkexec_end(run.value());
  if (run->success()) return {PrivilegedEnd::Done, {}};
  return {PrivilegedEnd::Failed, tool_message(run.value()), run->stdoutBytes + run->stderrBytes};
}

std::string shown_command(const Command& command) {
  std::string line = helpers::lossy_utf8(command.program);
  for (const auto& arg : command.args) line += " " + helpers::lossy_utf8(arg);
  return line;
}

std::string tool_message(const CommandOutput& output) {
  auto message = one_line(helpers::lossy_utf8(output.stderrBytes));
  if (message.empty()) message = one_line(helpers::lossy_utf8(output.stdoutBytes));
  return message;
}

}  // namespace zt::command
