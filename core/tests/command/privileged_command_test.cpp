// Commands run as the administrator: through pkexec as a user, directly as root; the prompt
// and the program are answered from recorded output and never run.
#include "command/privileged_command.h"

#include <gtest/gtest.h>

#include "support/fake_command_runner.h"
#include "support/fake_environment.h"
#include "support/temp_dir.h"

namespace {

namespace command = zt::command;
namespace zts = zt::testing;
using command::PrivilegedEnd;

constexpr int kExit = 1 << 8;

class PrivilegedCommandTest : public ::testing::Test {
 protected:
  PrivilegedCommandTest() : runnerGuard_(runner_), envGuard_(env_) {
    for (const char* tool : {"pkexec", "apt-get"}) {
      dir_.write(std::string("bin/") + tool, "", true);
    }
    env_.variables["PATH"] = (dir_.path() / "bin").string();
  }

  std::string bin(const std::string& name) const { return (dir_.path() / "bin" / name).string(); }
  std::string elevated() const { return bin("pkexec") + " " + bin("apt-get") + " remove -- x"; }

  const command::Command remove_{"apt-get", {"remove", "--", "x"}};
  zts::TempDir dir_;
  zts::FakeCommandRunner runner_;
  command::ScopedCommandRunner runnerGuard_;
  zts::FakeEnvironment env_;
  zt::platform::ScopedEnvironment envGuard_;
};

TEST_F(PrivilegedCommandTest, AUserGoesThroughPkexecAndRootRunsTheProgramItself) {
  {
    command::ScopedRootState user(false);
    const auto through = command::administrator_command(remove_);
    ASSERT_TRUE(through.ok());
    EXPECT_EQ(through->program, bin("pkexec"));
    EXPECT_EQ(through->args, (std::vector<std::string>{bin("apt-get"), "remove", "--", "x"}));
    EXPECT_EQ(command::shown_command(through.value()), elevated());
  }
  command::ScopedRootState root(true);
  const auto direct = command::administrator_command(remove_);
  ASSERT_TRUE(direct.ok());
  EXPECT_EQ(command::shown_command(direct.value()), bin("apt-get") + " remove -- x");
  runner_.answer(bin("apt-get") + " remove -- x", "", 100 * kExit, "E: Could not get lock\n");
  const auto run = command::run_as_administrator(remove_);
  EXPECT_EQ(run.end, PrivilegedEnd::Failed);
  EXPECT_EQ(run.message, "E: Could not get lock");
}

struct EndCase {
  const char* label;
  int status;
  std::string errorOutput;
  PrivilegedEnd end;
  std::string message;
};

TEST_F(PrivilegedCommandTest, PkexecsAnswerTellsThePromptFromTheProgram) {
  command::ScopedRootState user(false);
  const std::vector<EndCase> cases{
      {"done", 0, "", PrivilegedEnd::Done, ""},
      {"dismissed", 126 * kExit, "", PrivilegedEnd::Dismissed, ""},
      {"no agent", 127 * kExit,
       "Error executing command as another user: No authentication agent found.\n",
       PrivilegedEnd::NoPrompt,
       "Error executing command as another user: No authentication agent found."},
      {"no polkit", 127 * kExit,
       "Error getting authority: Error initializing authority: Could not connect: No such file "
       "or directory\n",
       PrivilegedEnd::NoPrompt,
       "Error getting authority: Error initializing authority: Could not connect: No such file "
       "or directory"},
      {"refused", 127 * kExit,
       "Error executing command as another user: Not authorized\n\nThis incident has been "
       "reported.\n",
       PrivilegedEnd::NotAuthorised,
       "Error executing command as another user: Not authorized This incident has been "
       "reported."},
      {"the program fails", 100 * kExit, "E:\tUnable to locate package x\r\n",
       PrivilegedEnd::Failed, "E: Unable to locate package x"},
      {"killed", 9, "", PrivilegedEnd::Failed, ""},
  };
  for (const auto& [label, status, errorOutput, end, message] : cases) {
    runner_.answer(elevated(), "", status, errorOutput);
    const auto run = command::run_as_administrator(remove_);
    EXPECT_EQ(run.end, end) << label;
    EXPECT_EQ(run.message, message) << label;
  }
}

TEST_F(PrivilegedCommandTest, AMissingProgramOrPromptIsNamedAndNothingRuns) {
  command::ScopedRootState user(false);
  EXPECT_EQ(command::run_as_administrator({"dnf", {"remove", "--", "x"}}).message, "dnf");
  std::filesystem::remove(dir_.path() / "bin/pkexec");
  const auto run = command::run_as_administrator(remove_);
  EXPECT_EQ(run.end, PrivilegedEnd::Missing);
  EXPECT_EQ(run.message, "pkexec");
  EXPECT_TRUE(runner_.calls.empty());
  command::ScopedRootState root(true);
  runner_.answer(bin("apt-get") + " remove -- x", "");
  EXPECT_EQ(command::run_as_administrator(remove_).end, PrivilegedEnd::Done)
      << "root needs no prompt";
}

TEST(ToolMessage, OneLineOfPlainTextFromTheErrorOutputElseTheOutput) {
  EXPECT_EQ(command::tool_message({"ignored\n", "  first\n\n\tsecond \x1b[1m\n", 1}),
            "first second [1m");
  EXPECT_EQ(command::tool_message({"only output\n", "", 1}), "only output");
  const auto longMessage =
      command::tool_message({"", std::string(398, 'a') + "\xc3\xa9\xc3\xa9", 1});
  EXPECT_EQ(longMessage, std::string(398, 'a') + "\xc3\xa9…") << "cut between characters";
}

}  // namespace
