#include <gtest/gtest.h>

#include "command/command_runner.h"
#include "support/fake_command_runner.h"

namespace {

TEST(CommandRunnerSeam, TestsAnswerWithRecordedOutput) {
  zt::testing::FakeCommandRunner fake;
  fake.answer("scutil --get ComputerName", "Studio\n");
  {
    zt::command::ScopedCommandRunner installed(fake);
    const auto answered = zt::command::command_runner().run({"scutil", {"--get", "ComputerName"}});
    ASSERT_TRUE(answered.ok());
    EXPECT_EQ(answered->stdoutBytes, "Studio\n");
    const auto unknown = zt::command::command_runner().run({"ioreg", {"-l"}});
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().message, "ioreg not found");
  }
  EXPECT_EQ(fake.calls.size(), 2u);
  EXPECT_NE(&zt::command::command_runner(), &fake);
}

}  // namespace
