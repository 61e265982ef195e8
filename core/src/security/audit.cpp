#include "security/audit.h"

#include <sys/stat.h>

#include <array>

#include "coded_text/coded_text.h"
#include "command/command_runner.h"
#include "helpers/path_text.h"
#include "system_info/tool_text.h"
#include "zt_bridge/core_records.h"

namespace zt::security {
namespace {

constexpr auto kToolDeadline = std::chrono::seconds(20);
constexpr std::int64_t kSecondsPerDay = 86'400;

constexpr std::array<coded_text::CodedTemplate, 18> kValueTemplates = {{
    {"on", "On"},
    {"off", "Off"},
    {"onBlockAll", "On (block all incoming)"},
    {"unknownState", "Unknown state {0}"},
    {"enabled", "Enabled"},
    {"disabled", "Disabled"},
    {"running", "Running"},
    {"notRunning", "Not Running"},
    {"unreadable", "Could not read"},
    {"unreadableDetail", "Could not read ({0})"},
    {"readError", "Could not read: {0}"},
    {"error", "Error: {0}"},
    {"raw", "{0}"},
    {"updatedDaysAgo", "Updated {0} days ago"},
    {"updatedDaysAgoStale", "Updated {0} days ago (stale)"},
    {"updatedDaysAgoVeryStale", "Updated {0} days ago (very stale)"},
    {"noModificationDate", "Cannot read modification date"},
    {"bundleNotFound", "XProtect bundle not found"},
}};

constexpr std::string_view kSecurityPane =
    "x-apple.systempreferences:com.apple.preference.security";
constexpr std::string_view kUpdatePane =
    "x-apple.systempreferences:com.apple.preferences.softwareupdate";
constexpr std::string_view kSharingPane = "x-apple.systempreferences:com.apple.preferences.sharing";

constexpr std::array<std::string_view, 2> kXProtectPlists = {
    "/Library/Apple/System/Library/CoreServices/XProtect.bundle/Contents/version.plist",
    "/System/Library/CoreServices/XProtect.bundle/Contents/version.plist"};

enum Status : std::uint8_t { Pass = 0, Warning = 1, Fail = 2 };

struct CheckInfo {
  std::string_view id;
  std::string_view name;
  std::string_view description;
  std::uint8_t severity;
  std::string fixAction;
};

struct Value {
  Status status;
  std::string_view code;
  std::vector<std::string> args = {};
  bool withFix = true;  // the fix is shown whenever the status is not a pass
};

std::string trimmed(std::string_view text) { return std::string(system_info::trim(text)); }

using system_info::contains;

// The first line of the text, trimmed, as the detail of an unreadable value.
Value unreadable_output(std::string_view text) {
  const auto firstLine = trimmed(text.substr(0, text.find('\n')));
  if (firstLine.empty()) return {Warning, "unreadable"};
  return {Warning, "unreadableDetail", {firstLine}};
}

std::string out_text(const ToolRun& run) { return helpers::lossy_utf8(run.output.stdoutBytes); }
std::string err_text(const ToolRun& run) { return helpers::lossy_utf8(run.output.stderrBytes); }

bridge::AuditCheckData make_check(const CheckInfo& info, const Value& value) {
  bridge::AuditCheckData check;
  check.id = info.id;
  check.name = info.name;
  check.description = info.description;
  check.status = value.status;
  check.currentValue =
      coded_text::english_text(coded_text::CodedText{value.code, value.args}, kValueTemplates);
  check.valueCode = value.code;
  check.valueArgs = value.args;
  check.severity = info.severity;
  if (value.status != Pass && value.withFix) check.fixAction = info.fixAction;
  return check;
}

class Audit {
 public:
  explicit Audit(const AuditSystem& system) : system_(system) {}

  Value firewall() {
    const auto run = tool("/usr/libexec/ApplicationFirewall/socketfilterfw", {"--getglobalstate"});
    if (run.kind == ToolRun::Kind::RunnerError) return {Warning, "readError", {run.error}};
    if (run.kind == ToolRun::Kind::TimedOut) return {Warning, "unreadable"};
    if (!run.output.success()) return unreadable_output(trimmed(err_text(run)));
    const auto out = out_text(run);
    const auto state = parse_firewall_state(out);
    if (!state) return unreadable_output(trimmed(out));
    switch (*state) {
      case 0:
        return {Fail, "off"};
      case 1:
        return {Pass, "on"};
      case 2:
        return {Pass, "onBlockAll"};
      default:
        return {Warning, "unknownState", {std::to_string(*state)}};
    }
  }

  // FileVault, Gatekeeper and SIP judge the text whatever the exit status.
  Value word_check(const char* program, const char* arg, bool withStderr, std::string_view onWord,
                   std::string_view onCode, std::string_view offWord, std::string_view offCode) {
    const auto run = tool(program, {arg});
    if (run.kind == ToolRun::Kind::RunnerError) return {Warning, "error", {run.error}};
    if (run.kind == ToolRun::Kind::TimedOut) return {Warning, "unreadable"};
    const auto text = withStderr ? out_text(run) + err_text(run) : out_text(run);
    if (contains(text, onWord)) return {Pass, onCode};
    if (contains(text, offWord)) return {Fail, offCode};
    return {Warning, "raw", {trimmed(text)}};
  }

  Value automatic_updates() {
    const auto run = tool("softwareupdate", {"--schedule"});
    if (run.kind == ToolRun::Kind::RunnerError) return {Warning, "readError", {run.error}};
    if (run.kind == ToolRun::Kind::TimedOut) return {Warning, "unreadable"};
    if (!run.output.success()) return unreadable_output(trimmed(err_text(run)));
    const auto text = out_text(run) + err_text(run);
    const auto lower = system_info::to_lower_ascii(text);
    if (contains(lower, "turned on") || contains(lower, "is on")) return {Pass, "enabled"};
    if (contains(lower, "turned off") || contains(lower, "is off")) return {Fail, "disabled"};
    return unreadable_output(trimmed(text));
  }

  Value remote_login() {
    const auto run = tool("systemsetup", {"-getremotelogin"});
    std::optional<bool> on;
    if (run.kind == ToolRun::Kind::Finished) on = parse_remote_login(out_text(run) + err_text(run));
    if (!on) on = listening(22);
    if (!on) return {Warning, "unreadable"};
    return *on ? Value{Warning, "on"} : Value{Pass, "off"};
  }

  Value screen_sharing() {
    const auto on = listening(5900);
    if (!on) return {Warning, "unreadable", {}, false};
    return *on ? Value{Warning, "running"} : Value{Pass, "notRunning"};
  }

  Value xprotect() {
    std::optional<FileTimes> times;
    for (const auto path : kXProtectPlists) {
      times = system_.fileTimes(std::string(path));
      if (times) break;
    }
    if (!times) return {Warning, "bundleNotFound"};
    if (!times->modified) return {Warning, "noModificationDate"};
    const std::int64_t age = system_.now > *times->modified ? system_.now - *times->modified : 0;
    const auto days = age / kSecondsPerDay;
    const std::vector<std::string> args{std::to_string(days)};
    if (days < 31) return {Pass, "updatedDaysAgo", args};
    if (days <= 90) return {Warning, "updatedDaysAgoStale", args};
    return {Fail, "updatedDaysAgoVeryStale", args};
  }

 private:
  ToolRun tool(const char* program, std::vector<std::string> args) {
    return system_.runTool(command::Command(program, std::move(args)));
  }

  // Whether a TCP listener holds the port; nothing when netstat could not tell.
  std::optional<bool> listening(std::uint16_t port) {
    const auto run = tool("netstat", {"-an", "-p", "tcp"});
    if (run.kind != ToolRun::Kind::Finished || !run.output.success()) return std::nullopt;
    return parse_listening_ports(out_text(run)).contains(port);
  }

  const AuditSystem& system_;
};

std::string pane(std::string_view base, std::string_view anchor) {
  return std::string(base) + (anchor.empty() ? "" : "?") + std::string(anchor);
}

}  // namespace

ToolRun run_tool_with_deadline(command::Command command, std::chrono::milliseconds limit) {
  command.within(limit);
  auto result = command::command_runner().run(command);
  if (!result) {
    if (result.error().kind == command::CommandError::Kind::TimedOut) {
      return ToolRun{ToolRun::Kind::TimedOut, {}, {}};
    }
    return ToolRun{ToolRun::Kind::RunnerError, {}, result.error().message};
  }
  return ToolRun{ToolRun::Kind::Finished, std::move(result).value(), {}};
}

AuditSystem live_audit_system() {
  AuditSystem system;
  system.runTool = [](const command::Command& command) {
    return run_tool_with_deadline(command, kToolDeadline);
  };
  system.fileTimes = [](const std::string& path) -> std::optional<FileTimes> {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileTimes{static_cast<std::int64_t>(status.st_mtim.tv_sec)};
  };
  system.now = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  return system;
}

bridge::SecurityAuditData run_security_audit_on(const AuditSystem& system) {
  Audit audit(system);
  bridge::SecurityAuditData data;
  auto add = [&](const CheckInfo& info, const Value& value) {
    data.checks.push_back(make_check(info, value));
  };
  add({"firewall", "Firewall",
       "macOS built-in application firewall protects against unauthorized incoming connections", 2,
       pane(kSecurityPane, "Firewall")},
      audit.firewall());
  add({"filevault", "FileVault",
       "Full-disk encryption protects your data if your Mac is lost or stolen", 2,
       pane(kSecurityPane, "FileVault")},
      audit.word_check("fdesetup", "status", false, "On", "on", "Off", "off"));
  add({"gatekeeper", "Gatekeeper",
       "Ensures only trusted software runs on your Mac by verifying app signatures", 2,
       pane(kSecurityPane, "General")},
      audit.word_check("spctl", "--status", true, "assessments enabled", "enabled",
                       "assessments disabled", "disabled"));
  add({"sip", "System Integrity Protection",
       "SIP prevents modifications to protected system files and processes", 2,
       "Reboot into Recovery Mode (Cmd+R) and run 'csrutil enable' in Terminal"},
      audit.word_check("csrutil", "status", false, "enabled", "enabled", "disabled", "disabled"));
  add({"auto_updates", "Automatic Updates",
       "Automatic update checks ensure your Mac receives the latest security patches", 1,
       pane(kUpdatePane, "")},
      audit.automatic_updates());
  add({"remote_login", "Remote Login (SSH)",
       "Remote Login allows SSH access to your Mac from other computers", 1,
       pane(kSharingPane, "Services_RemoteLogin")},
      audit.remote_login());
  add({"screen_sharing", "Screen Sharing",
       "Screen Sharing allows remote users to view and control your screen", 1,
       pane(kSharingPane, "Services_ScreenSharing")},
      audit.screen_sharing());
  add({"xprotect", "XProtect",
       "XProtect is Apple's built-in malware detection that automatically blocks known threats", 0,
       pane(kUpdatePane, "")},
      audit.xprotect());
  data.score = audit_score(data.checks);
  return data;
}

bridge::SecurityAuditData run_security_audit() {
  return run_security_audit_on(live_audit_system());
}

}  // namespace zt::security
