#include "cleaner/watchdog.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/process_state.h"
#include "support/temp_dir.h"

namespace zt::cleaner {
namespace {

using namespace std::chrono_literals;

class Watchdog : public ::testing::Test {
 protected:
  testing::TempDir temp;
  std::filesystem::path script(std::string_view name, std::string_view body) {
    return temp.write(name, std::string("#!/bin/sh\n") + std::string(body), true);
  }
};

TEST_F(Watchdog, ASuccessfulRunGivesBothOutputsAndExitCodeZero) {
  const auto program = script("ok.sh", "echo out; echo err >&2; printf '%s' \"$1|$2\"\n");
  const auto outcome = run_with_watchdog(program, {"a b", "$HOME"}, 5s);
  const auto* output = std::get_if<WatchdogOutput>(&outcome);
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->stdoutBytes, "out\na b|$HOME");
  EXPECT_EQ(output->stderrBytes, "err\n");
  EXPECT_TRUE(output->succeeded());
}

TEST_F(Watchdog, ExitOneIsReportedWithItsCode) {
  const auto program = script("fail.sh", "echo 'went   wrong' >&2; exit 1\n");
  const auto outcome = run_with_watchdog(program, {}, 5s);
  const auto* output = std::get_if<WatchdogOutput>(&outcome);
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(output->endedByItself);
  EXPECT_EQ(output->exitCode, 1);
}

TEST_F(Watchdog, AProgramKilledByASignalDidNotEndByItself) {
  const auto program = script("signal.sh", "kill -9 $$\n");
  const auto outcome = run_with_watchdog(program, {}, 5s);
  const auto* output = std::get_if<WatchdogOutput>(&outcome);
  ASSERT_NE(output, nullptr);
  EXPECT_FALSE(output->endedByItself);
}

TEST_F(Watchdog, APastItsLimitRunIsKilledWithItsWholeProcessGroup) {
  const auto pidFile = temp.path() / "child.pid";
  const auto program = script("sleepy.sh", "sleep 30 &\necho $! > \"$1\"\nsleep 30\n");
  const auto started = std::chrono::steady_clock::now();
  // The limit leaves a loaded machine time to start the script and write the pid.
  const auto outcome = run_with_watchdog(program, {pidFile.string()}, 1500ms);
  EXPECT_TRUE(std::holds_alternative<WatchdogTimedOut>(outcome));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  pid_t background = 0;
  std::ifstream(pidFile) >> background;
  ASSERT_GT(background, 0);
  // The background sleep belonged to the killed group.
  EXPECT_TRUE(testing::process_ends_soon(background));
}

TEST_F(Watchdog, AMissingProgramIsNotFound) {
  EXPECT_TRUE(
      std::holds_alternative<WatchdogNotFound>(run_with_watchdog(temp.path() / "absent", {}, 1s)));
}

}  // namespace
}  // namespace zt::cleaner

#include "cleaner/tool_command.h"

namespace zt::cleaner {
namespace {

// Runs every tool as the given script under the real watchdog.
class ScriptToolEnvironment final : public ToolCommandEnvironment {
 public:
  explicit ScriptToolEnvironment(std::filesystem::path script) : script_(std::move(script)) {}
  std::optional<std::filesystem::path> locate_tool(std::string_view) override { return script_; }
  bool is_service_running(std::string_view) override { return true; }
  bool is_simulator_open() override { return false; }
  std::optional<std::filesystem::path> device_set() override { return std::nullopt; }
  WatchdogOutcome run(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      std::chrono::milliseconds limit) override {
    return run_with_watchdog(program, arguments, limit);
  }

 private:
  std::filesystem::path script_;
};

TEST_F(Watchdog, AToolThatExitsOneFailsWithItsCutStandardError) {
  const auto program = script("go", "printf 'x%.0s' $(seq 1 450) >&2; echo; exit 1\n");
  ScriptToolEnvironment env(program);
  const auto run =
      run_tool_command_with(ToolCommand{"go", "clean -modcache", {}, std::nullopt, 5}, env);
  EXPECT_EQ(run.outcome, ToolCommandOutcome::Failed);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.detail, std::string(400, 'x') + "...");
  EXPECT_EQ(run.reclaimedBytes, 0u);
}

}  // namespace
}  // namespace zt::cleaner
