#include "cleaner/tool_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "cleaner/reclaimed_space.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using namespace std::chrono_literals;
using Outcome = ToolCommandOutcome;

// Hooks of the test's own: every tool found at /fake/<tool>, services up, no simulator, the
// run answered with `answer` and recorded.
class FakeToolEnvironment final : public ToolCommandEnvironment {
 public:
  bool found = true;
  bool serviceUp = true;
  bool simulatorOpen = false;
  std::optional<std::filesystem::path> devices;
  WatchdogOutcome answer = WatchdogOutput{"", "", true, 0};
  std::function<void()> duringRun;
  std::vector<std::vector<std::string>> runs;
  std::vector<std::chrono::milliseconds> limits;

  std::optional<std::filesystem::path> locate_tool(std::string_view tool) override {
    if (!found) return std::nullopt;
    return std::filesystem::path("/fake") / tool;
  }
  bool is_service_running(std::string_view) override { return serviceUp; }
  bool is_simulator_open() override { return simulatorOpen; }
  std::optional<std::filesystem::path> device_set() override { return devices; }
  WatchdogOutcome run(const std::filesystem::path&, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds limit) override {
    runs.push_back(arguments);
    limits.push_back(limit);
    if (duringRun) duringRun();
    return answer;
  }
};

ToolCommand cmd(std::string tool, std::string action, std::vector<std::string> targets = {}) {
  return ToolCommand{std::move(tool), std::move(action), std::move(targets), std::nullopt, 0};
}

// The allow-list as the runner reads it: each tool's shown name, time limit and actions.
TEST(ToolRules, EachToolHasItsNameLimitAndActions) {
  struct Expected {
    std::string_view tool;
    std::string_view displayName;
    std::chrono::seconds limit;
    std::vector<std::string_view> actions;
  };
  const Expected expected[] = {
      {"ollama", "Ollama", 120s, {"rm"}},
      {"docker", "Docker", 300s, {"container rm", "image rm", "volume rm", "builder prune"}},
      {"rustup", "rustup", 300s, {"toolchain uninstall"}},
      {"go", "Go", 300s, {"clean -modcache"}},
      {"xcrun", "Xcode", 300s, {"simctl delete", "simctl runtime delete"}},
  };
  ASSERT_EQ(tool_rules().size(), std::size(expected));
  for (const auto& e : expected) {
    const ToolRule* rule = tool_rule_for(e.tool);
    ASSERT_NE(rule, nullptr) << e.tool;
    EXPECT_EQ(rule->displayName, e.displayName);
    EXPECT_EQ(rule->timeLimit, e.limit) << e.tool;
    std::vector<std::string_view> keys;
    for (const auto& action : rule->actions) keys.push_back(action.key);
    EXPECT_EQ(keys, e.actions) << e.tool;
  }
  for (const auto* unknown : {"Docker", "docker ", "", "brew"}) {
    EXPECT_EQ(tool_rule_for(unknown), nullptr) << unknown;
  }
}

TEST(ToolCommand, CommandsOutsideTheAllowListAreNotAllowedAndEchoWhatWasReceived) {
  FakeToolEnvironment env;
  for (const auto& command :
       {cmd("Docker", "container rm", {"abc"}), cmd("docker", "container rm ", {"abc"}),
        cmd("docker", "system prune"), cmd("rm", "-rf", {"/"})}) {
    const auto run = run_tool_command_with(command, env);
    EXPECT_EQ(run.outcome, Outcome::NotAllowed) << command.tool << " " << command.action;
    EXPECT_EQ(run.tool, command.tool);
  }
  EXPECT_EQ(run_tool_command_with(cmd("Docker", "container rm", {"abc"}), env).command,
            "Docker container rm abc");
  EXPECT_TRUE(env.runs.empty());
}

TEST(ToolCommand, ArgumentRulesGiveBadName) {
  FakeToolEnvironment env;
  const ToolCommand cases[] = {
      cmd("docker", "image rm"),
      cmd("go", "clean -modcache", {"x"}),
      cmd("docker", "image rm", {"-f"}),
      cmd("docker", "image rm", {"a b"}),
      cmd("docker", "image rm", {std::string(257, 'a')}),
      cmd("docker", "image rm", {"a\u00a0b"}),
      cmd("docker", "image rm", {""}),
      cmd("xcrun", "simctl delete", {"booted"}),
      cmd("xcrun", "simctl delete", {"unavailable", "unavailable"}),
      cmd("xcrun", "simctl runtime delete", {"{0A1B2C3D-0000-0000-0000-000000000000}"}),
      cmd("docker", "image rm", {std::string("a\0b", 3)}),
      ToolCommand{"go", "clean -modcache", {}, std::string("/tmp\0/go/pkg/mod", 16), 0},
  };
  for (const auto& command : cases) {
    EXPECT_EQ(run_tool_command_with(command, env).outcome, Outcome::BadName) << command.action;
  }
  EXPECT_TRUE(env.runs.empty());
  EXPECT_EQ(run_tool_command_with(cmd("docker", "image rm", {std::string(256, 'a')}), env).outcome,
            Outcome::Succeeded);
}

TEST(ToolCommand, DockerPruneRunsItsFixedWordsAndReadsTheReclaimedSpace) {
  FakeToolEnvironment env;
  env.answer = WatchdogOutput{
      "Deleted build cache objects:\nabc\n\r\nTotal reclaimed space: 1.5GB\r\n", "", true, 0};
  auto command = cmd("docker", "builder prune");
  command.expectedBytes = 77;
  const auto run = run_tool_command_with(command, env);
  EXPECT_EQ(run.outcome, Outcome::Succeeded);
  EXPECT_EQ(run.command, "docker builder prune --force");
  EXPECT_EQ(run.tool, "Docker");
  EXPECT_EQ(run.reclaimedBytes, 1'500'000'000u);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(env.runs.at(0), (std::vector<std::string>{"builder", "prune", "--force"}));
  EXPECT_EQ(env.limits.at(0), 300s);
  env.answer = WatchdogOutput{"nothing said\n", "", true, 0};
  EXPECT_EQ(run_tool_command_with(command, env).reclaimedBytes, 77u);
}

TEST(ToolCommand, HookAnswersComeInOrder) {
  FakeToolEnvironment env;
  env.found = false;
  EXPECT_EQ(run_tool_command_with(cmd("ollama", "rm", {"llama3:8b"}), env).outcome,
            Outcome::ToolMissing);
  env.found = true;
  env.serviceUp = false;
  EXPECT_EQ(run_tool_command_with(cmd("ollama", "rm", {"llama3:8b"}), env).outcome,
            Outcome::ToolNotRunning);
  env.serviceUp = true;
  env.simulatorOpen = true;
  EXPECT_EQ(run_tool_command_with(cmd("xcrun", "simctl delete", {"unavailable"}), env).outcome,
            Outcome::SimulatorOpen);
  EXPECT_TRUE(env.runs.empty());
  EXPECT_EQ(run_tool_command_with(
                cmd("rustup", "toolchain uninstall", {"1.70-aarch64-apple-darwin"}), env)
                .outcome,
            Outcome::Succeeded);
  EXPECT_EQ(env.limits.back(), 300s);
  EXPECT_EQ(run_tool_command_with(cmd("ollama", "rm", {"llama3:8b"}), env).outcome,
            Outcome::Succeeded);
  EXPECT_EQ(env.limits.back(), 120s);
}

TEST(ToolCommand, SimctlGetsTheOverriddenDeviceSetAfterItsFirstWord) {
  FakeToolEnvironment env;
  env.devices = "/x/Devices";
  const auto run = run_tool_command_with(
      cmd("xcrun", "simctl runtime delete", {"0a1b2c3d-0000-4000-8000-00000000abcd"}), env);
  EXPECT_EQ(run.outcome, Outcome::Succeeded);
  EXPECT_EQ(run.tool, "Xcode");
  EXPECT_EQ(env.runs.at(0),
            (std::vector<std::string>{"simctl", "--set", "/x/Devices", "runtime", "delete",
                                      "0a1b2c3d-0000-4000-8000-00000000abcd"}));
}

TEST(ToolCommand, RunOutcomesMapToStatusesAndDetails) {
  FakeToolEnvironment env;
  const auto command = cmd("go", "clean -modcache");
  env.answer = WatchdogTimedOut{};
  auto run = run_tool_command_with(command, env);
  EXPECT_EQ(run.outcome, Outcome::TimedOut);
  EXPECT_FALSE(run.exitCode);
  env.answer = WatchdogNotFound{};
  EXPECT_EQ(run_tool_command_with(command, env).outcome, Outcome::ToolMissing);
  env.answer = WatchdogError{"cannot start"};
  run = run_tool_command_with(command, env);
  EXPECT_EQ(run.outcome, Outcome::Failed);
  EXPECT_EQ(run.detail, "cannot start");
  env.answer = WatchdogOutput{"from  stdout\n", " \n\t", true, 1};
  run = run_tool_command_with(command, env);
  EXPECT_EQ(run.outcome, Outcome::Failed);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.detail, "from stdout");
  EXPECT_EQ(run.reclaimedBytes, 0u);
  env.answer = WatchdogOutput{"", "killed", false, 0};
  run = run_tool_command_with(command, env);
  EXPECT_EQ(run.outcome, Outcome::Failed);
  EXPECT_FALSE(run.exitCode);
}

TEST(ToolCommand, AFreedFolderIsMeasuredBeforeAndAfterWhateverTheOutcome) {
  testing::ScanFixture f;
  f.file("go/pkg/mod/a", 100, testing::days_ago(1));
  const auto extra = f.home() / "go/pkg/mod/b";
  f.file("go/pkg/mod/b", 50, testing::days_ago(1));
  FakeToolEnvironment env;
  auto command = cmd("go", "clean -modcache");
  command.measuredPath = (f.home() / "go/pkg/mod").string();
  command.expectedBytes = 999;
  env.duringRun = [&] { std::filesystem::remove(extra); };
  env.answer = WatchdogTimedOut{};
  EXPECT_EQ(run_tool_command_with(command, env).reclaimedBytes, 50u);
  env.duringRun = [&] { f.file("go/pkg/mod/c", 10, testing::days_ago(1)); };
  env.answer = WatchdogOutput{"", "", true, 0};
  EXPECT_EQ(run_tool_command_with(command, env).reclaimedBytes, 0u);  // it grew
}

TEST(ToolCommand, FailureDetailIsCollapsedAndCutAt400Characters) {
  EXPECT_EQ(tool_failure_detail(WatchdogOutput{"", std::string(400, 'a'), true, 1}),
            std::string(400, 'a'));
  EXPECT_EQ(tool_failure_detail(WatchdogOutput{"", std::string(401, 'a'), true, 1}),
            std::string(400, 'a') + "...");
  EXPECT_EQ(
      tool_failure_detail(WatchdogOutput{"", std::string(399, 'a') + "\u00e9\u00e9", true, 1}),
      std::string(399, 'a') + "\u00e9...");
  EXPECT_EQ(tool_failure_detail(WatchdogOutput{"out", "  error:\n\n  no\tspace  ", true, 1}),
            "error: no space");
}

TEST(ToolCommand, FailureCodesFollowTheOutcomes) {
  EXPECT_EQ(tool_failure_code(Outcome::NotAllowed), "notAllowed");
  EXPECT_EQ(tool_failure_code(Outcome::SimulatorOpen), "simulatorOpen");
  EXPECT_EQ(tool_failure_code(Outcome::Succeeded), std::nullopt);
}

TEST(ReclaimedSpace, SizesAndLinesAreRead) {
  const std::pair<const char*, std::optional<std::uint64_t>> sizes[] = {
      {"0B", 0u},
      {"12.5kB", 12500u},
      {"12.3KB", 12300u},
      {"1.2GB", 1'200'000'000u},
      {"2GiB", 2147483648u},
      {"1.5GiB", 1610612736u},
      {"0.5B", 1u},  // halves round away from zero
      {" 7MB\n", 7'000'000u},
      // A remark after the size is left aside.
      {"1.5MB (virtual 190MB)", 1'500'000u},
      {"500MB (shared)", 500'000'000u},
      {"2.5MB(from cache)", 2'500'000u},
      {"2.5MB\u00a0(from cache)", 2'500'000u},
      {"99999999PB", UINT64_MAX},
      // Not a size: a blank before the unit, a unit in another case or none, two points.
      {"1.2 GB", std::nullopt},
      {"3mb", std::nullopt},
      {"512", std::nullopt},
      {"1.2.3MB", std::nullopt},
      {".MB", std::nullopt},
      {"", std::nullopt},
      {"lots", std::nullopt},
      {"(1MB)", std::nullopt},
  };
  for (const auto& [text, bytes] : sizes) EXPECT_EQ(parse_docker_size(text), bytes) << text;
  EXPECT_EQ(parse_reclaimed_space("Total: 3MB\n"), 3'000'000u);
  EXPECT_EQ(parse_reclaimed_space("Total reclaimed space: n/a\nTotal: 1kB"), 1000u);
  EXPECT_EQ(parse_reclaimed_space("Deleted: abc\n"), std::nullopt);
}

}  // namespace
}  // namespace zt::cleaner
