#include "command/command_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/process_state.h"
#include "support/temp_dir.h"

namespace {

using zt::command::Command;
using zt::command::CommandError;
using zt::command::run_command_capture;

class CommandRunner : public testing::Test {
 protected:
  // Writes an executable shell script and returns its path.
  std::string script(const std::string& name, const std::string& body) const {
    return tmp_.write(name, "#!/bin/sh\n" + body + "\n", true).string();
  }

  zt::command::CommandOutput run(const Command& command) const {
    auto result = run_command_capture(command);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    return result.ok() ? result.value() : zt::command::CommandOutput{};
  }

  zt::testing::TempDir tmp_;
};

TEST(WrapperScript, IsTheFixedSeventySixByteText) {
  EXPECT_EQ(zt::command::wrapper_script(),
            R"(exec 4>&2 2>/dev/null; (exec "$0" "$@" 2>&4 3>&- 4>&-); printf '%s' "$?" >&3)");
  EXPECT_EQ(zt::command::wrapper_script().size(), 76u);
}

TEST_F(CommandRunner, ReportsExitCodesAsWaitStatus) {
  const auto ok = run(Command(script("ok", "exit 0")));
  EXPECT_EQ(ok.status, 0);
  EXPECT_TRUE(ok.success());

  const auto three = run(Command(script("three", "exit 3")));
  EXPECT_EQ(three.status, 3 << 8);
  EXPECT_FALSE(three.success());
  EXPECT_EQ(three.exit_code(), 3);

  const auto high = run(Command(script("high", "exit 200")));
  EXPECT_EQ(high.status, 200 << 8);
}

TEST_F(CommandRunner, ReportsTheSignalThatEndedTheProgram) {
  const auto killed = run(Command(script("killed", "kill -9 $$")));
  EXPECT_EQ(killed.status, 9);
  EXPECT_EQ(killed.termination_signal(), 9);
  EXPECT_EQ(killed.exit_code(), std::nullopt);

  const auto terminated = run(Command(script("terminated", "kill -TERM $$")));
  EXPECT_EQ(terminated.status, SIGTERM);
}

TEST_F(CommandRunner, KeepsTheStreamsApartAndByteExact) {
  const auto output =
      run(Command(script("streams", "printf 'out\\377\\n'; printf 'err\\n' >&2; printf 'x'")));
  EXPECT_EQ(output.stdoutBytes, "out\xFF\nx");
  EXPECT_EQ(output.stderrBytes, "err\n");
}

TEST_F(CommandRunner, DrainsLargeOutputOnBothStreamsWithoutBlocking) {
  const auto output = run(Command(script(
      "large", "head -c 1048576 /dev/zero\nhead -c 1048576 /dev/zero >&2\nhead -c 7 /dev/zero")));
  EXPECT_EQ(output.stdoutBytes.size(), 1048576u + 7u);
  EXPECT_EQ(output.stderrBytes.size(), 1048576u);
  EXPECT_EQ(output.status, 0);
}

TEST_F(CommandRunner, PassesArgumentsAsWordsNeverAsShellText) {
  const auto marker = tmp_.path() / "injected";
  const std::vector<std::string> args{
      "plain",
      "two words",
      "it's \"quoted\"",
      "$(touch " + marker.string() + ")",
      "`touch " + marker.string() + "`",
      "; touch " + marker.string(),
      "-n",
      "--flag=$HOME",
      "",
      "line\nbreak",
      "*",
  };
  const auto output =
      run(Command(script("echo args", "for a in \"$@\"; do printf '[%s]' \"$a\"; done"), args));
  std::string expected;
  for (const auto& arg : args) expected += "[" + arg + "]";
  EXPECT_EQ(output.stdoutBytes, expected);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(CommandRunner, RunsProgramsWhoseNamesLookLikeOptionsOrHoldSpaces) {
  const auto dir = tmp_.mkdir("bin dir");
  tmp_.write("bin dir/-dash", "#!/bin/sh\necho dashed \"$1\"\n", true);
  const auto viaPath = run(Command("-dash", {"-x"}).set_env("PATH", dir.string()));
  EXPECT_EQ(viaPath.stdoutBytes, "dashed -x\n");
  const auto viaFile = run(Command((dir / "-dash").string(), {"y"}));
  EXPECT_EQ(viaFile.stdoutBytes, "dashed y\n");
}

TEST_F(CommandRunner, AMissingProgramIsAnErrorAndNothingStarts) {
  const auto marker = tmp_.path() / "started";
  tmp_.write("bin/not-executable", "#!/bin/sh\ntouch " + marker.string() + "\n", false);
  tmp_.mkdir("bin/a-folder");
  const auto bin = (tmp_.path() / "bin").string();
  const std::vector<Command> missing{
      Command("zt-no-such-program").set_env("PATH", bin),
      Command("not-executable").set_env("PATH", bin),
      Command("a-folder").set_env("PATH", bin),
      Command(bin + "/not-executable"),
      Command("/no/such/dir/prog"),
      Command("sh").remove_env("PATH"),
  };
  for (const auto& command : missing) {
    const auto result = run_command_capture(command);
    ASSERT_FALSE(result.ok()) << command.program;
    EXPECT_EQ(result.error().kind, CommandError::Kind::NotFound);
    EXPECT_EQ(result.error().message, command.program + " not found");
  }
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(CommandRunner, AppliesEnvironmentChangesAndWorkingFolder) {
  const auto work = tmp_.mkdir("work");
  tmp_.write("work/local", "#!/bin/sh\npwd\nprintf '%s|%s\\n' \"$ZT_SET\" \"${ZT_GONE-unset}\"\n",
             true);
  const auto output = run(Command("./local")
                              .in_dir(work)
                              .set_env("ZT_GONE", "1")
                              .set_env("ZT_SET", "value")
                              .remove_env("ZT_GONE"));
  EXPECT_EQ(output.stdoutBytes, work.string() + "\nvalue|unset\n");
}

TEST_F(CommandRunner, GivesTheProgramNoInputAndNoStatusDescriptors) {
  const auto output = run(Command(
      script("fds",
             "cat\nfor fd in 3 4; do if { true >&$fd; } 2>/dev/null; then echo open; else echo "
             "closed; fi; done")));
  EXPECT_EQ(output.stdoutBytes, "closed\nclosed\n");
}

TEST_F(CommandRunner, ReadsTheStatusFromTheReportWhenChildrenAreReapedElsewhere) {
  const auto previous = std::signal(SIGCHLD, SIG_IGN);
  const auto seven = run_command_capture(Command(script("seven", "echo hi; exit 7")));
  const auto killed = run_command_capture(Command(script("killed", "kill -9 $$")));
  std::signal(SIGCHLD, previous);
  ASSERT_TRUE(seven.ok()) << seven.error().message;
  EXPECT_EQ(seven.value().status, 7 << 8);
  EXPECT_EQ(seven.value().stdoutBytes, "hi\n");
  ASSERT_TRUE(killed.ok());
  EXPECT_EQ(killed.value().status, 9);
}

// A run with a time limit: one that ends in time answers as any run does; one that hangs, or
// that ends but leaves something running with its output open, is ended at the deadline with
// all it started (the wrapper shell included) and fails as timed out.
TEST_F(CommandRunner, ATimeLimitEndsTheRunWithEverythingItStarted) {
  using namespace std::chrono_literals;
  const auto pids = tmp_.path() / "pids";
  struct Case {
    const char* name;
    std::string body;
    bool timesOut;
  };
  const Case cases[] = {
      {"in time", "echo done", false},
      // The program's parent is the wrapper shell (the subshell became the program).
      {"hangs", "echo $PPID >> \"$1\"; sleep 60 & echo $! >> \"$1\"; sleep 60", true},
      {"leaves a child with its output",
       "echo $PPID >> \"$1\"; sleep 60 & echo $! >> \"$1\"; echo started", true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(pids);
    const auto started = std::chrono::steady_clock::now();
    // The limit leaves a loaded machine time to start the script and write its ids.
    const auto result =
        run_command_capture(Command(script(c.name, c.body), {pids.string()}).within(1500ms));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << c.name;
    if (!c.timesOut) {
      ASSERT_TRUE(result.ok()) << c.name;
      EXPECT_EQ(result.value().stdoutBytes, "done\n");
      continue;
    }
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error().kind, CommandError::Kind::TimedOut) << c.name;
    EXPECT_NE(result.error().message.find("did not finish within 1500 ms"), std::string::npos)
        << result.error().message;
    const auto left = zt::testing::pids_in(pids.string());
    ASSERT_EQ(left.size(), 2u) << c.name;
    for (const pid_t pid : left) EXPECT_TRUE(zt::testing::process_ends_soon(pid)) << c.name;
  }
}

// A stop asked for while the program runs ends it at once with everything it started, long
// before its limit, and the run fails as stopped; a run that is never stopped answers as usual.
TEST_F(CommandRunner, AStopEndsTheRunAtOnceWithEverythingItStarted) {
  using namespace std::chrono_literals;
  const auto pids = tmp_.path() / "pids";
  struct Case {
    const char* name;
    std::string body;
    bool stopped;
  };
  const Case cases[] = {
      {"ends by itself", "echo done", false},
      {"hangs", "echo $PPID >> \"$1\"; sleep 60 & echo $! >> \"$1\"; sleep 60", true},
      {"leaves a child with its output",
       "echo $PPID >> \"$1\"; sleep 60 & echo $! >> \"$1\"; echo started", true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(pids);
    Command command(script(c.name, c.body), {pids.string()});
    command.within(120s);
    // Stops once the script has written both ids, as a user's Stop comes while a tool runs.
    command.stopWhen = [&] { return c.stopped && zt::testing::pids_in(pids.string()).size() == 2; };
    const auto started = std::chrono::steady_clock::now();
    const auto result = run_command_capture(command);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 60s) << c.name;
    if (!c.stopped) {
      ASSERT_TRUE(result.ok()) << c.name;
      EXPECT_EQ(result.value().stdoutBytes, "done\n");
      continue;
    }
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error().kind, CommandError::Kind::Stopped) << c.name;
    EXPECT_NE(result.error().message.find("was stopped"), std::string::npos)
        << result.error().message;
    const auto left = zt::testing::pids_in(pids.string());
    ASSERT_EQ(left.size(), 2u) << c.name;
    for (const pid_t pid : left) EXPECT_TRUE(zt::testing::process_ends_soon(pid)) << c.name;
  }
}

struct StatusCase {
  std::string reported;
  std::optional<int> waited;
  std::optional<int> status;  // nothing: an error
};

TEST(ReportedExitStatus, PrefersTheReportAndMapsSignalValues) {
  const StatusCase cases[] = {
      {"0", 5, 0},
      {"3", std::nullopt, 3 << 8},
      {" 3\n", std::nullopt, 3 << 8},
      {"+4", std::nullopt, 4 << 8},
      {"128", std::nullopt, 128 << 8},
      {"129", std::nullopt, 1},
      {"137", std::nullopt, 9},
      {"192", std::nullopt, 64},
      {"193", std::nullopt, 193 << 8},
      {"255", std::nullopt, 255 << 8},
      {"", 3 << 8, 3 << 8},
      {"abc", 9, 9},
      {"2147483648", 1 << 8, 1 << 8},
      {"", std::nullopt, std::nullopt},
      {"12x", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto status = zt::command::parse_reported_exit_status(c.reported, c.waited);
    if (c.status) {
      ASSERT_TRUE(status.ok()) << c.reported;
      EXPECT_EQ(status.value(), *c.status) << c.reported;
    } else {
      ASSERT_FALSE(status.ok()) << c.reported;
      EXPECT_EQ(status.error().kind, CommandError::Kind::Other);
    }
  }
}

}  // namespace
