#include "security/audit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "command/command_runner.h"
#include "support/fake_command_runner.h"
#include "support/fixture_text.h"
#include "support/process_state.h"
#include "support/temp_dir.h"
#include "zt_bridge/core_records.h"

namespace zt::security {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 86'400;
constexpr char kFirewall[] = "/usr/libexec/ApplicationFirewall/socketfilterfw --getglobalstate";
constexpr char kXProtectNew[] =
    "/Library/Apple/System/Library/CoreServices/XProtect.bundle/Contents/version.plist";
constexpr char kXProtectOld[] =
    "/System/Library/CoreServices/XProtect.bundle/Contents/version.plist";

std::string fixture(const std::string& name) { return testing::fixture_text("security/" + name); }

ToolRun finished(std::string out, int status = 0, std::string err = {}) {
  return ToolRun{
      ToolRun::Kind::Finished, command::CommandOutput{std::move(out), std::move(err), status}, {}};
}

// A Mac as the recorded outputs describe it; every test changes what it looks at.
class AuditTest : public ::testing::Test {
 protected:
  AuditTest() {
    tools[kFirewall] = finished(fixture("socketfilterfw_state1.txt"));
    tools["fdesetup status"] = finished(fixture("fdesetup_on.txt"));
    tools["spctl --status"] = finished(fixture("spctl_enabled.txt"));
    tools["csrutil status"] = finished(fixture("csrutil_enabled.txt"));
    tools["softwareupdate --schedule"] = finished(fixture("softwareupdate_on.txt"));
    tools["systemsetup -getremotelogin"] = finished("Remote Login: Off\n");
    tools["netstat -an -p tcp"] = finished("");
    files[kXProtectNew] = FileTimes{kNow - 3 * kDay};
  }

  bridge::SecurityAuditData run() {
    AuditSystem system;
    system.runTool = [this](const command::Command& command) {
      const auto key = testing::FakeCommandRunner::key(command);
      asked.push_back(key);
      const auto found = tools.find(key);
      if (found == tools.end()) {
        return ToolRun{ToolRun::Kind::RunnerError, {}, command.program + " not found"};
      }
      return found->second;
    };
    system.fileTimes = [this](const std::string& path) -> std::optional<FileTimes> {
      const auto found = files.find(path);
      if (found == files.end()) return std::nullopt;
      return found->second;
    };
    system.now = kNow;
    return run_security_audit_on(system);
  }

  const bridge::AuditCheckData& check(const bridge::SecurityAuditData& data, std::string_view id) {
    for (const auto& c : data.checks) {
      if (c.id == id) return c;
    }
    throw std::runtime_error("no check");
  }

  std::map<std::string, ToolRun> tools;
  std::map<std::string, FileTimes> files;
  std::vector<std::string> asked;
};

TEST_F(AuditTest, AllPassesScoreOneHundredInTheFixedOrder) {
  const auto data = run();
  ASSERT_EQ(data.checks.size(), 8u);
  std::vector<std::string> ids;
  for (const auto& c : data.checks) {
    ids.push_back(c.id);
    EXPECT_EQ(c.status, 0) << c.id;
    EXPECT_FALSE(c.fixAction) << c.id;
  }
  EXPECT_EQ(ids,
            (std::vector<std::string>{"firewall", "filevault", "gatekeeper", "sip", "auto_updates",
                                      "remote_login", "screen_sharing", "xprotect"}));
  EXPECT_EQ(data.score, 100u);
  EXPECT_EQ(check(data, "xprotect").currentValue, "Updated 3 days ago");
  EXPECT_EQ(check(data, "firewall").name, "Firewall");
  EXPECT_EQ(check(data, "screen_sharing").valueCode, "notRunning");
}

TEST_F(AuditTest, FirewallStates) {
  struct Case {
    ToolRun run;
    std::uint8_t status;
    std::string code;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {finished("Firewall is enabled. (State = 2)\n"), 0, "onBlockAll", {}},
      {finished("Firewall is disabled. (State = 0)\n"), 2, "off", {}},
      {finished("(State = 7)"), 1, "unknownState", {"7"}},
      {finished("  weird (State = 300)\nsecond"), 1, "unreadableDetail", {"weird (State = 300)"}},
      {finished("no state here"), 1, "unreadableDetail", {"no state here"}},
      {finished("", 1 << 8, "  denied \n"), 1, "unreadableDetail", {"denied"}},
      {finished("", 1 << 8, ""), 1, "unreadable", {}},
      {ToolRun{ToolRun::Kind::RunnerError, {}, "socketfilterfw not found"},
       1,
       "readError",
       {"socketfilterfw not found"}},
      {ToolRun{ToolRun::Kind::TimedOut, {}, {}}, 1, "unreadable", {}},
  };
  for (const auto& c : cases) {
    tools[kFirewall] = c.run;
    const auto firewall = check(run(), "firewall");
    EXPECT_EQ(firewall.status, c.status) << c.code;
    EXPECT_EQ(firewall.valueCode, c.code);
    EXPECT_EQ(firewall.valueArgs, c.args);
    EXPECT_EQ(firewall.fixAction.has_value(), c.status != 0);
  }
  tools[kFirewall] = finished("(State = 0)");
  const auto off = check(run(), "firewall");
  EXPECT_EQ(off.fixAction, "x-apple.systempreferences:com.apple.preference.security?Firewall");
  EXPECT_EQ(off.currentValue, "Off");
}

TEST_F(AuditTest, WordChecksJudgeTheTextWhateverTheStatus) {
  tools["fdesetup status"] = finished("FileVault is On. Off", 1 << 8);
  EXPECT_EQ(check(run(), "filevault").valueCode, "on");
  tools["fdesetup status"] = finished(fixture("fdesetup_off.txt"));
  EXPECT_EQ(check(run(), "filevault").status, 2);
  tools["fdesetup status"] = finished("  something else \n");
  const auto raw = check(run(), "filevault");
  EXPECT_EQ(raw.valueCode, "raw");
  EXPECT_EQ(raw.currentValue, "something else");
  tools.erase("csrutil status");
  const auto sip = check(run(), "sip");
  EXPECT_EQ(sip.currentValue, "Error: csrutil not found");
  EXPECT_EQ(sip.fixAction,
            "Reboot into Recovery Mode (Cmd+R) and run 'csrutil enable' in Terminal");
  tools["csrutil status"] = finished("enabled\nsome part disabled");
  EXPECT_EQ(check(run(), "sip").status, 0);
  tools["spctl --status"] = finished("", 0, "assessments disabled");
  EXPECT_EQ(check(run(), "gatekeeper").valueCode, "disabled");
}

TEST_F(AuditTest, AutomaticUpdates) {
  tools["softwareupdate --schedule"] = finished("Automatic check IS OFF");
  EXPECT_EQ(check(run(), "auto_updates").valueCode, "disabled");
  tools["softwareupdate --schedule"] = finished("Automatic checking is Turned On");
  EXPECT_EQ(check(run(), "auto_updates").valueCode, "enabled");
  tools["softwareupdate --schedule"] = finished("Something Else");
  const auto other = check(run(), "auto_updates");
  EXPECT_EQ(other.valueArgs, (std::vector<std::string>{"Something Else"}));
  EXPECT_EQ(other.fixAction, "x-apple.systempreferences:com.apple.preferences.softwareupdate");
}

TEST_F(AuditTest, RemoteLoginFallsBackToThePortProbe) {
  tools["systemsetup -getremotelogin"] = finished(fixture("systemsetup_on.txt"));
  EXPECT_EQ(check(run(), "remote_login").valueCode, "on");
  tools["systemsetup -getremotelogin"] = finished("Remote Login:   Off  \n");
  EXPECT_EQ(check(run(), "remote_login").status, 0);

  tools["systemsetup -getremotelogin"] = finished(fixture("systemsetup_refused.txt"));
  tools["netstat -an -p tcp"] = finished("tcp4 0 0 *.22 *.* LISTEN\n");
  EXPECT_EQ(check(run(), "remote_login").valueCode, "on");
  tools["netstat -an -p tcp"] = finished(fixture("netstat_an_tcp.txt"));
  EXPECT_EQ(check(run(), "remote_login").valueCode, "off");
  tools.erase("netstat -an -p tcp");
  const auto unknown = check(run(), "remote_login");
  EXPECT_EQ(unknown.valueCode, "unreadable");
  EXPECT_TRUE(unknown.fixAction);
}

TEST_F(AuditTest, ScreenSharingFromTheListeners) {
  tools["netstat -an -p tcp"] = finished(fixture("netstat_an_tcp.txt"));
  const auto on = check(run(), "screen_sharing");
  EXPECT_EQ(on.valueCode, "running");
  EXPECT_EQ(on.fixAction,
            "x-apple.systempreferences:com.apple.preferences.sharing?Services_ScreenSharing");
  tools["netstat -an -p tcp"] = finished("", 1 << 8);
  const auto unknown = check(run(), "screen_sharing");
  EXPECT_EQ(unknown.valueCode, "unreadable");
  EXPECT_FALSE(unknown.fixAction);
}

TEST_F(AuditTest, XProtectAge) {
  const std::pair<std::int64_t, std::string> cases[] = {{30, "updatedDaysAgo"},
                                                        {31, "updatedDaysAgoStale"},
                                                        {90, "updatedDaysAgoStale"},
                                                        {91, "updatedDaysAgoVeryStale"},
                                                        {-5, "updatedDaysAgo"}};
  for (const auto& [days, code] : cases) {
    files[kXProtectNew] = FileTimes{kNow - days * kDay};
    EXPECT_EQ(check(run(), "xprotect").valueCode, code) << days;
  }
  files.erase(kXProtectNew);
  files[kXProtectOld] = FileTimes{kNow - 200 * kDay};
  EXPECT_EQ(check(run(), "xprotect").currentValue, "Updated 200 days ago (very stale)");
  files[kXProtectNew] = FileTimes{std::nullopt};  // the first file found decides
  EXPECT_EQ(check(run(), "xprotect").valueCode, "noModificationDate");
  files.clear();
  EXPECT_EQ(check(run(), "xprotect").currentValue, "XProtect bundle not found");
}

TEST_F(AuditTest, ScoresFromTheWeights) {
  tools.clear();  // every tool missing: warnings everywhere
  files.clear();
  const auto warnings = run();
  for (const auto& c : warnings.checks) EXPECT_EQ(c.status, 1) << c.id;
  EXPECT_EQ(warnings.score, 49u);
  std::vector<bridge::AuditCheckData> checks(8);
  const std::uint8_t severities[] = {2, 2, 2, 2, 1, 1, 1, 0};
  for (std::size_t i = 0; i < 8; ++i) checks[i].severity = severities[i];
  checks[0].status = 2;
  EXPECT_EQ(audit_score(checks), 85u);
  checks[0].status = 0;
  checks[4].status = 1;
  EXPECT_EQ(audit_score(checks), 94u);
  checks[4].status = 0;
  checks[7].status = 1;
  EXPECT_EQ(audit_score(checks), 96u);
  for (auto& c : checks) c.status = 2;
  EXPECT_EQ(audit_score(checks), 0u);
}

TEST(AuditParsers, ListeningPorts) {
  EXPECT_EQ(parse_listening_ports(fixture("netstat_an_tcp.txt")),
            (std::set<std::uint16_t>{5900, 631, 443}));
  EXPECT_EQ(parse_listening_ports("tcp4 0 0 70000 *.* LISTEN"), std::set<std::uint16_t>{});
  EXPECT_EQ(parse_firewall_state("State = 255"), 255);
  EXPECT_EQ(parse_firewall_state("State = 256"), std::nullopt);
  EXPECT_EQ(parse_remote_login("x\r\nREMOTE LOGIN: on:extra\r\n"), true);
  EXPECT_EQ(parse_remote_login("Remote Login: maybe"), std::nullopt);
}

// The real runner with a tool of the test's own on PATH that starts a child and hangs, as a
// stuck system tool would: the audit's answer comes at the deadline, and neither the tool, its
// child nor the wrapper shell is left running after it.
TEST(ToolDeadline, AHungToolAndWhatItStartedAreGoneWhenTheAnswerComes) {
  using namespace std::chrono_literals;
  testing::TempDir temp;
  const auto pids = temp.path() / "pids";
  temp.write("bin/spctl",
             "#!/bin/sh\necho $PPID >> '" + pids.string() + "'\nsleep 60 &\necho $! >> '" +
                 pids.string() + "'\nsleep 60\n",
             true);
  command::Command command("spctl", {"--status"});
  command.set_env("PATH", (temp.path() / "bin").string() + ":/usr/bin:/bin");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(run_tool_with_deadline(command, 1500ms).kind, ToolRun::Kind::TimedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  const auto left = testing::pids_in(pids.string());
  ASSERT_EQ(left.size(), 2u);
  for (const pid_t pid : left) EXPECT_TRUE(testing::process_ends_soon(pid));
}

// The deadline goes to the runner in effect with the command; its answers become the run's kind.
class LimitRecordingRunner final : public command::CommandRunner {
 public:
  command::CommandResult run(const command::Command& command) override {
    limits.push_back(command.timeLimit);
    return answer;
  }
  command::CommandResult answer = command::CommandOutput{};
  std::vector<std::optional<std::chrono::milliseconds>> limits;
};

TEST(ToolDeadline, TheRunnersAnswerBecomesTheRunsKind) {
  using Kind = command::CommandError::Kind;
  LimitRecordingRunner runner;
  command::ScopedCommandRunner guard(runner);
  runner.answer = command::CommandOutput{"FileVault is On.", "", 0};
  const auto answered =
      run_tool_with_deadline(command::Command("fdesetup", {"status"}), std::chrono::seconds(5));
  EXPECT_EQ(answered.kind, ToolRun::Kind::Finished);
  EXPECT_EQ(answered.output.stdoutBytes, "FileVault is On.");
  EXPECT_EQ(runner.limits,
            (std::vector<std::optional<std::chrono::milliseconds>>{std::chrono::seconds(5)}));

  runner.answer = command::CommandError{Kind::TimedOut, 0, "spctl did not finish within 20 s"};
  EXPECT_EQ(run_tool_with_deadline(command::Command("spctl"), std::chrono::seconds(20)).kind,
            ToolRun::Kind::TimedOut);
  runner.answer = command::CommandError{Kind::NotFound, 0, "spctl not found"};
  const auto missing = run_tool_with_deadline(command::Command("spctl"), std::chrono::seconds(5));
  EXPECT_EQ(missing.kind, ToolRun::Kind::RunnerError);
  EXPECT_EQ(missing.error, "spctl not found");
}

}  // namespace
}  // namespace zt::security
