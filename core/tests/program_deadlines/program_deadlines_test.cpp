// Every place the core starts a program, with a tool that hangs with a child: stopped at its
// limit with its whole process group and the failure naming it; a clean's tool command ended
// at once by a stop; and nothing left once the process ends.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "cleaner/tool_command.h"
#include "command/command_runner.h"
#include "engines/cleaner_engine.h"
#include "engines/probes_engine.h"
#include "support/fake_environment.h"
#include "support/process_state.h"
#include "support/temp_dir.h"
#include "system_info/tool_runs.h"
#include "zt_bridge/core_records.h"

namespace zt {
namespace {

using namespace std::chrono_literals;

// The live members of a process group, from /proc.
std::vector<pid_t> group_members(pid_t group) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state, parent, pgrp;
    rest >> state >> parent >> pgrp;
    if (state != "Z" && state != "X" && std::stol(pgrp) == group) {
      found.push_back(static_cast<pid_t>(std::stol(name)));
    }
  }
  return found;
}

bool group_gone_soon(pid_t group) {
  for (int i = 0; i < 100; ++i) {
    if (group_members(group).empty()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Tools on a PATH of their own that hang with a child, each writing its process group beside
// itself.
class HungTools {
 public:
  HungTools() : guard_(env_) { env_.variables["PATH"] = temp_.path().string(); }
  void add(const std::string& name) {
    temp_.write(name,
                "#!/bin/sh\nread -r stat < /proc/$$/stat; set -- $stat; echo $5 > \"$0.pgid\"\n"
                "sleep 1000 & sleep 1000\n",
                true);
  }
  pid_t group(const std::string& name) const {
    pid_t group = 0;
    std::ifstream(temp_.path() / (name + ".pgid")) >> group;
    return group;
  }
  std::filesystem::path path(const std::string& name) const { return temp_.path() / name; }

 private:
  testing::TempDir temp_;
  testing::FakeEnvironment env_;
  platform::ScopedEnvironment guard_;
};

struct Case {
  const char* name;
  std::vector<std::string> tools;    // what the place may start, in its order
  std::function<std::string()> run;  // the failure it tells, when it tells one
};

std::vector<Case> places() {
  return {
      {"a command with no limit of its own",
       {"lsblk"},
       [] { return command::run_command_capture(command::Command("lsblk")).error().message; }},
      {"a system tool read",
       {"smartctl"},
       [] { return system_info::run_tool_checked("smartctl", {"-H"}).error().message; }},
      {"a DNS lookup",
       {"dig", "nslookup"},
       [] {
         (void)network::dns_lookup("example.com", "A");
         return std::string();
       }},
      {"a traceroute",
       {"traceroute"},
       [] {
         (void)network::run_traceroute("example.com", 30);
         return std::string();
       }},
      {"the open connections",
       {"lsof", "ss"},
       [] {
         try {
           (void)network::get_active_connections();
         } catch (...) {
           // a tool stopped at its limit is a failure of the reading
         }
         return std::string();
       }},
  };
}

TEST(CoreToolDeadlines, EveryPlaceStopsItsHangingToolWithItsWholeGroup) {
  const command::ScopedTimeLimitCap shortWaits(300ms);
  for (const Case& c : places()) {
    SCOPED_TRACE(c.name);
    HungTools tools;
    for (const auto& tool : c.tools) tools.add(tool);
    const auto started = std::chrono::steady_clock::now();
    const std::string failure = c.run();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    if (!failure.empty()) {
      // The limit it had, not the test's shortened wait.
      EXPECT_EQ(failure, c.tools.front() + " did not finish within 120 s");
    }
    bool ranOne = false;
    for (const auto& tool : c.tools) {
      const pid_t group = tools.group(tool);
      if (group <= 0) continue;
      ranOne = true;
      EXPECT_TRUE(group_gone_soon(group)) << tool << ": something of its group lives on";
    }
    EXPECT_TRUE(ranOne) << "no tool ran";
  }
}

// A clean whose tool command hangs is stopped: the command's group is gone within a second
// of the stop, and the run says it was stopped, with nothing reclaimed.
TEST(CoreToolDeadlines, AStoppedCleanEndsItsToolCommandAtOnce) {
  HungTools tools;
  tools.add("go");
  std::atomic<bool> stop{false};
  std::atomic<std::chrono::steady_clock::time_point::rep> stoppedAt{0};
  std::thread user([&] {
    for (int i = 0; i < 500 && tools.group("go") <= 0; ++i) std::this_thread::sleep_for(10ms);
    stoppedAt = std::chrono::steady_clock::now().time_since_epoch().count();
    stop = true;
  });
  const auto run = cleaner::run_stoppable_tool_command(
      cleaner::ToolCommand{"go", "clean -modcache", {}, std::nullopt, 4096},
      [&] { return stop.load(); });
  user.join();
  const auto ended = std::chrono::steady_clock::now();
  EXPECT_EQ(run.outcome, cleaner::ToolCommandOutcome::Stopped);
  EXPECT_EQ(cleaner::tool_failure_code(run.outcome), std::optional<std::string_view>("stopped"));
  EXPECT_EQ(run.reclaimedBytes, 0u) << "nothing is counted as freed";
  const auto since = ended - std::chrono::steady_clock::time_point(
                                 std::chrono::steady_clock::duration(stoppedAt.load()));
  EXPECT_LT(since, 1s);
  const pid_t group = tools.group("go");
  ASSERT_GT(group, 0);
  EXPECT_TRUE(group_gone_soon(group));
}

// Last in this file: once the process is ending, every running command's group is ended, and
// any later start with it.
TEST(CoreToolDeadlines, ZEndingTheProcessEndsEveryRunningCommand) {
  HungTools tools;
  tools.add("journalctl");
  std::thread running([] { (void)command::run_command_capture(command::Command("journalctl")); });
  for (int i = 0; i < 500 && tools.group("journalctl") <= 0; ++i) {
    std::this_thread::sleep_for(10ms);
  }
  const pid_t group = tools.group("journalctl");
  ASSERT_GT(group, 0);
  command::end_running_commands();
  running.join();
  EXPECT_TRUE(group_gone_soon(group));
}

}  // namespace
}  // namespace zt
