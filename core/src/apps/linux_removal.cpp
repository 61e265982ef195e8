#include "apps/linux_removal.h"

#include <algorithm>
#include <system_error>

#include "apps/app_roots.h"
#include "apps/linux_installed_apps.h"
#include "apps/package_owners.h"
#include "apps/uninstaller.h"
#include "command/command_runner.h"
#include "command/privileged_command.h"
#include "helpers/path_text.h"
#include "platform/environment.h"
#include "system_info/tool_text.h"

namespace zt::apps {
namespace {

// How long a removal through the package manager may take, the administrator prompt
// included.
constexpr std::chrono::minutes kRemovalTimeLimit{30};

namespace fs = std::filesystem;
using command::Command;
using command::PrivilegedEnd;
using command::PrivilegedRun;

// Whether the application is still there after its removal ran.
enum class Presence { Installed, Gone, Unknown };

struct PresenceCheck {
  Presence presence = Presence::Unknown;
  std::string message;  // why it cannot be told
};

// The tools' own messages are matched in their untranslated form.
Command untranslated(Command command) {
  command.set_env("LC_ALL", "C");
  return command;
}

std::string program_name(const Command& command) {
  return helpers::lossy_utf8(fs::path(command.program).filename().native());
}

std::string without_arch(std::string_view package) {
  return std::string(package.substr(0, package.find(':')));
}

std::string missing_line(const std::string& program) { return program + " is not installed"; }

// "apt-get: E: Unable to locate package x", or "apt-get failed" when it said nothing.
std::string tool_line(const std::string& program, const std::string& message) {
  return message.empty() ? program + " failed" : program + ": " + message;
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string dependents_line(const std::string& target, const std::vector<std::string>& others) {
  return "Removing " + target + " would also remove " + joined(others);
}

// The packages other than the target that apt would remove with it: its "Remv" lines.
std::vector<std::string> apt_removals_besides(std::string_view simulation,
                                              const std::string& target) {
  std::vector<std::string> others;
  for (const auto& line : system_info::output_lines(simulation)) {
    const auto words = system_info::split_whitespace(line);
    if (words.size() < 2 || words[0] != "Remv") continue;
    auto name = without_arch(words[1]);
    if (name != without_arch(target) &&
        std::find(others.begin(), others.end(), name) == others.end()) {
      others.push_back(std::move(name));
    }
  }
  return others;
}

// apt removes every package that depends on the one named, and rpm-based tools do as well;
// the removal goes ahead only when the target would go alone. pacman refuses by itself.
std::optional<std::string> dependents_refusal(const LinuxRemovalPlan& plan) {
  std::optional<Command> check;
  switch (plan.kind) {
    case RemovalKind::Deb:
      check = Command("apt-get", {"-s", "remove", "--", plan.target});
      break;
    case RemovalKind::Dnf:
    case RemovalKind::Zypper:
      check = Command("rpm", {"-e", "--test", "--", plan.target});
      break;
    case RemovalKind::Pacman:
    case RemovalKind::Flatpak:
    case RemovalKind::Snap:
    case RemovalKind::AppImage:
      return std::nullopt;
  }
  const auto run = command::command_runner().run(untranslated(*check));
  if (!run) return missing_line(program_name(*check));
  if (!run->success()) return tool_line(program_name(*check), command::tool_message(run.value()));
  if (plan.kind != RemovalKind::Deb) return std::nullopt;
  const auto others = apt_removals_besides(run->stdoutBytes, plan.target);
  if (others.empty()) return std::nullopt;
  return dependents_line(plan.target, others);
}

// The command with its program looked up as the plan showed it, run as this user.
PrivilegedRun run_as_user(Command command) {
  const auto program = command::resolve_program(command);
  if (!program) return {PrivilegedEnd::Missing, program_name(command)};
  command.program = program.value().native();
  const auto run = command::command_runner().run(command);
  if (!run) {
    if (run.error().kind == command::CommandError::Kind::NotFound) {
      return {PrivilegedEnd::Missing, program_name(command)};
    }
    return {PrivilegedEnd::Failed, run.error().message};
  }
  if (run->success()) return {PrivilegedEnd::Done, {}};
  return {PrivilegedEnd::Failed, command::tool_message(run.value()),
          run->stdoutBytes + run->stderrBytes};
}

// dpkg's own reasons in what apt-get wrote: each "dpkg: " line with the indented lines that
// go on from it, on one line ("dpkg: error processing package x (--remove): installed x
// package pre-removal script subprocess returned error exit status 1").
std::vector<std::string> dpkg_reasons(std::string_view said) {
  std::vector<std::string> reasons;
  bool goingOn = false;
  for (const auto& line : system_info::output_lines(said)) {
    if (line.starts_with("dpkg: ")) {
      reasons.emplace_back(system_info::trim(line));
      goingOn = true;
    } else if (goingOn && (line.starts_with(' ') || line.starts_with('\t'))) {
      reasons.back() += " " + std::string(system_info::trim(line));
    } else {
      goingOn = false;
    }
  }
  return reasons;
}

// apt-get's last "E: " line, the one that says it gave up.
std::optional<std::string> last_apt_error(std::string_view said) {
  std::optional<std::string> last;
  for (const auto& line : system_info::output_lines(said)) {
    if (line.starts_with("E: ")) last = std::string(system_info::trim(line));
  }
  return last;
}

// The lines of a failed package removal: dpkg's own reasons when it gave any, then the tool's
// word; else the tool's word alone.
std::vector<std::string> failure_lines(const PrivilegedRun& run, const std::string& program) {
  std::vector<std::string> lines = dpkg_reasons(run.said);
  if (lines.empty()) return {tool_line(program, run.message)};
  lines.push_back(tool_line(program, last_apt_error(run.said).value_or(run.message)));
  return lines;
}

// The line of a removal that did not end well; nothing when it did.
std::optional<std::string> end_line(const PrivilegedRun& run, const std::string& program) {
  switch (run.end) {
    case PrivilegedEnd::Done:
      return std::nullopt;
    case PrivilegedEnd::Failed:
      return tool_line(program, run.message);
    case PrivilegedEnd::Dismissed:
      return "The administrator prompt was dismissed";
    case PrivilegedEnd::NoPrompt:
      return "No administrator prompt is available (no polkit agent)";
    case PrivilegedEnd::NotAuthorised:
      return run.message.empty() ? "Not authorised" : "Not authorised: " + run.message;
    case PrivilegedEnd::Missing:
      return missing_line(run.message);
  }
  return std::nullopt;
}

// The query that tells whether the application is installed, and the text its tool answers
// for something that is not.
struct PresenceQuery {
  Command command;
  std::string_view goneText;
};

PresenceQuery presence_query(const LinuxRemovalPlan& plan) {
  const auto& target = plan.target;
  switch (plan.kind) {
    case RemovalKind::Deb:
      return {Command("dpkg-query", {"-W", "-f=${Status}\\n", "--", target}),
              "no packages found matching"};
    case RemovalKind::Dnf:
    case RemovalKind::Zypper:
      return {Command("rpm", {"-q", "--", target}), "is not installed"};
    case RemovalKind::Pacman:
      return {Command("pacman", {"-Q", "--", target}), "was not found"};
    case RemovalKind::Flatpak:
      return {
          Command("flatpak", {"info", plan.userInstallation ? "--user" : "--system", "--", target}),
          "not installed"};
    case RemovalKind::Snap:
    case RemovalKind::AppImage:
      break;
  }
  return {Command("snap", {"list", "--", target}), "no matching snaps installed"};
}

// dpkg keeps a removed package's configuration ("deinstall ok config-files"); only the
// states in which its files are gone count as removed.
Presence dpkg_presence(std::string_view statusOutput) {
  const auto lines = system_info::output_lines(statusOutput);
  if (lines.empty()) return Presence::Unknown;
  const auto words = system_info::split_whitespace(lines.front());
  if (words.empty()) return Presence::Unknown;
  const auto state = words.back();
  return state == "not-installed" || state == "config-files" ? Presence::Gone : Presence::Installed;
}

bool exists_as_entry(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

PresenceCheck presence_after(const LinuxRemovalPlan& plan) {
  if (plan.kind == RemovalKind::AppImage) {
    return {exists_as_entry(plan.target) ? Presence::Installed : Presence::Gone, {}};
  }
  const auto query = presence_query(plan);
  const auto program = program_name(query.command);
  const auto run = command::command_runner().run(untranslated(query.command));
  if (!run) return {Presence::Unknown, missing_line(program)};
  if (run->success()) {
    if (plan.kind == RemovalKind::Deb) return {dpkg_presence(run->stdoutBytes), {}};
    return {Presence::Installed, {}};
  }
  const auto said = run->stdoutBytes + run->stderrBytes;
  if (said.find(query.goneText) != std::string::npos) return {Presence::Gone, {}};
  return {Presence::Unknown, tool_line(program, command::tool_message(run.value()))};
}

// Only an application found gone counts as removed. A failure the tool reported already says
// why it stays; otherwise the check says it.
void settle(LinuxRemoval& removal, const LinuxRemovalPlan& plan, std::uint64_t bytes) {
  const auto check = presence_after(plan);
  if (check.presence == Presence::Gone) {
    removal.removed = true;
    removal.freedBytes = bytes;
    return;
  }
  if (!removal.lines.empty()) return;
  const auto target = helpers::lossy_utf8(plan.target);
  removal.lines.push_back(check.presence == Presence::Installed
                              ? target + " is still installed"
                              : "Whether " + target +
                                    " was removed cannot be told: " + check.message);
}

// The AppImage and the entry that launches it go to the Trash, the AppImage first: while it
// stays, its launcher stays too.
LinuxRemoval remove_appimage(const LinuxRemovalPlan& plan) {
  LinuxRemoval removal;
  const auto image = check_uninstall_refusal(plan.target, true);
  if (const auto* line = std::get_if<std::string>(&image)) {
    removal.lines.push_back(*line);
    return removal;
  }
  std::uint64_t bytes = std::get<std::uint64_t>(image);
  if (plan.launcher && exists_as_entry(*plan.launcher)) {
    const auto launcher = check_uninstall_refusal(plan.launcher->native(), true);
    if (const auto* freed = std::get_if<std::uint64_t>(&launcher)) {
      bytes += *freed;
    } else {
      removal.lines.push_back(std::get<std::string>(launcher));
    }
  }
  settle(removal, plan, bytes);
  return removal;
}

}  // namespace

std::optional<std::vector<std::string>> apt_would_also_remove(const std::string& package) {
  const auto run = command::command_runner().run(
      untranslated(Command("apt-get", {"-s", "remove", "--", package})));
  if (!run || !run->success()) return std::nullopt;
  return apt_removals_besides(run->stdoutBytes, package);
}

std::optional<RemovalCommand> removal_command(const LinuxRemovalPlan& plan) {
  const auto& target = plan.target;
  switch (plan.kind) {
    case RemovalKind::Deb:
      return RemovalCommand{Command("apt-get", {"remove", "--yes", "--", target}), true};
    case RemovalKind::Dnf:
      return RemovalCommand{Command("dnf", {"remove", "--assumeyes", "--", target}), true};
    case RemovalKind::Zypper:
      return RemovalCommand{Command("zypper", {"--non-interactive", "remove", "--", target}), true};
    case RemovalKind::Pacman:
      return RemovalCommand{Command("pacman", {"-R", "--noconfirm", "--", target}), true};
    case RemovalKind::Flatpak:
      // Flatpak asks for the administrator itself when the system installation needs it.
      return RemovalCommand{
          Command("flatpak", {"uninstall", plan.userInstallation ? "--user" : "--system",
                              "--assumeyes", "--", target}),
          false};
    case RemovalKind::Snap:
      return RemovalCommand{Command("snap", {"remove", "--", target}), true};
    case RemovalKind::AppImage:
      break;
  }
  return std::nullopt;
}

bool is_own_linux_application(const LinuxRemovalPlan& plan) {
  const auto& env = platform::environment();
  const auto executable = own_executable();
  switch (plan.kind) {
    case RemovalKind::Flatpak:
      return env.variable("FLATPAK_ID") == plan.target;
    case RemovalKind::Snap:
      return env.variable("SNAP_INSTANCE_NAME") == plan.target ||
             env.variable("SNAP_NAME") == plan.target;
    case RemovalKind::AppImage:
      return env.variable("APPIMAGE") == plan.target ||
             (executable && canonical_or_given(*executable) == canonical_or_given(plan.target));
    case RemovalKind::Deb:
    case RemovalKind::Dnf:
    case RemovalKind::Zypper:
    case RemovalKind::Pacman:
      break;
  }
  if (!executable) return false;
  const auto owners = package_owners({executable->native()}, false);
  const auto owner = owners.byPath.find(executable->native());
  return owner != owners.byPath.end() &&
         without_arch(owner->second.name) == without_arch(plan.target);
}

LinuxRemoval remove_linux_application(const std::string& appPath, const LinuxRemovalPlan& plan) {
  if (plan.kind == RemovalKind::AppImage) return remove_appimage(plan);
  LinuxRemoval removal;
  if (auto refusal = dependents_refusal(plan)) {
    removal.lines.push_back(std::move(*refusal));
    return removal;
  }
  auto tool = *removal_command(plan);
  // A package manager may fetch and run scripts; it is never stopped half-way before this.
  tool.command.within(kRemovalTimeLimit);
  removal.command = shown_removal(tool);
  const auto bytes = linux_application_size(appPath, plan.target);
  const auto run =
      tool.administrator ? command::run_as_administrator(tool.command) : run_as_user(tool.command);
  if (run.end == PrivilegedEnd::Failed) {
    removal.lines = failure_lines(run, program_name(tool.command));
  } else if (const auto line = end_line(run, program_name(tool.command))) {
    removal.lines.push_back(*line);
  }
  // Nothing ran when the prompt or the tool was not there; otherwise its word is checked.
  if (run.end == PrivilegedEnd::Done || run.end == PrivilegedEnd::Failed) {
    settle(removal, plan, bytes);
  }
  return removal;
}

}  // namespace zt::apps
