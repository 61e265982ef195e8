#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <thread>

#include "channels/result_map.h"
#include "macos/apple_script_runner.h"
#include "platform/command_runner.h"
#include "platform/privileged_runner.h"
#include "services/privileged_launch.h"
#include "support/host_test_support.h"
#include "support/hung_tool.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;

// The real runner on /bin/sh scripts: exit statuses, streams, input.
CommandOutput sh(const QString& script, const std::optional<QByteArray>& input = std::nullopt) {
  ProcessCommandRunner runner;
  return runner.run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, input);
}

TEST(ResultFromCommand, BlankOutputOnSuccessIsTheDefaultMessageWithoutDetail) {
  const QVariantMap result = resultFromCommand(sh(QStringLiteral("printf '\\n  \\n'")));
  EXPECT_TRUE(result.value("success").toBool());
  EXPECT_EQ(result.value("code"), "done");
  EXPECT_EQ(result.value("message"), "Action completed successfully");
  EXPECT_FALSE(result.contains("detail"));
}

TEST(ResultFromCommand, StandardErrorOfAFailureIsMessageAndDetail) {
  const QVariantMap result = resultFromCommand(sh(QStringLiteral("echo 'disk busy' >&2; exit 1")));
  EXPECT_FALSE(result.value("success").toBool());
  EXPECT_EQ(result.value("code"), "failed");
  EXPECT_EQ(result.value("message"), "disk busy");
  EXPECT_EQ(result.value("detail"), "disk busy");
}

TEST(ResultFromCommand, SilentFailureCarriesTheExitStatus) {
  const QVariantMap result = resultFromCommand(sh(QStringLiteral("echo output only; exit 3")));
  EXPECT_EQ(result.value("code"), "failedWithExitCode");
  EXPECT_EQ(result.value("message"), "Command failed with exit code 3");
  EXPECT_EQ(result.value("number").toLongLong(), 3);
  EXPECT_FALSE(result.contains("detail"));
}

TEST(ResultFromCommand, MissingProgramIsAFailedLaunch) {
  ProcessCommandRunner runner;
  const QVariantMap result = resultFromCommand(runner.run(QStringLiteral("/nonexistent/tool"), {}));
  EXPECT_EQ(result.value("code"), "failed");
  EXPECT_FALSE(result.value("message").toString().isEmpty());
}

TEST(ResultFromCommand, InvalidUtf8CountsAsNoOutput) {
  const QVariantMap result =
      resultFromCommand(FakeCommandRunner::exited(0, QByteArray("\xff\xfe\xfd", 3)));
  EXPECT_EQ(result.value("message"), "Action completed successfully");
}

TEST(ProcessCommandRunner, EmptyInputEndsStandardInputAtOnce) {
  const CommandOutput output = sh(QStringLiteral("cat; echo end"), QByteArray());
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(output.standardOutput, "end\n");
}

TEST(ProcessCommandRunner, InputBytesReachTheProgram) {
  const CommandOutput output = sh(QStringLiteral("cat"), QByteArray("hello"));
  EXPECT_EQ(output.standardOutput, "hello");
}

TEST(ProcessCommandRunner, LargeOutputOnBothStreamsDoesNotStall) {
  const CommandOutput output =
      sh(QStringLiteral("head -c 1000000 /dev/zero; head -c 300000 /dev/zero >&2"));
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(output.standardOutput.size(), 1000000);
  EXPECT_EQ(output.standardError.size(), 300000);
}

// At its deadline a program is killed with everything it started, and the run says so; a
// program that ends in time is not touched.
TEST(ProcessCommandRunner, ADeadlineEndsTheProgramsWholeProcessGroup) {
  test::HungTool tool(QStringLiteral("hung-tool"));
  ProcessCommandRunner runner;
  QElapsedTimer clock;
  clock.start();
  const CommandOutput output =
      runner.run(tool.path(), {}, std::nullopt, std::chrono::milliseconds(500));
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_TRUE(output.timedOut);
  EXPECT_EQ(output.deadline, std::chrono::seconds(1)) << "half a second, in whole seconds";
  ASSERT_GT(tool.toolPid(), 0);
  EXPECT_TRUE(test::processEnds(tool.toolPid()));
  EXPECT_TRUE(test::processEnds(tool.childPid()));
  EXPECT_EQ(resultFromCommand(output).value("code"), "timedOut");
  EXPECT_EQ(resultFromCommand(output).value("arg"), "hung-tool");

  const CommandOutput quick =
      runner.run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo fine")},
                 std::nullopt, std::chrono::milliseconds(5000));
  EXPECT_FALSE(quick.timedOut);
  EXPECT_EQ(quick.exitCode, 0);
  EXPECT_EQ(quick.standardOutput, "fine\n");
}

TEST(ProcessCommandRunner, ArgumentsAreNotInterpretedByAShell) {
  ProcessCommandRunner runner;
  const CommandOutput output =
      runner.run(QStringLiteral("/bin/echo"), {QStringLiteral("$(id); `uname` 'quoted' && x")});
  EXPECT_EQ(output.standardOutput, "$(id); `uname` 'quoted' && x\n");
}

TEST(PrivilegedRunner, RunsTheFixedProgramThroughPkexecAsSeparateArguments) {
  const kit::ScopedRootState asUser(false);
  FakeCommandRunner runner;
  runner.answerAny(QStringLiteral("/usr/bin/pkexec"), FakeCommandRunner::exited(0));
  PrivilegedRunner privileged(runner, QStringLiteral("/usr/bin/pkexec"));
  const QVariantMap result = privileged.run(
      QStringLiteral("/usr/bin/resolvectl"), {QStringLiteral("flush-caches")},
      deadline::kResolvectl, QStringLiteral("dnsFlushed"), QStringLiteral("DNS cache flushed"));
  ASSERT_EQ(runner.calls().size(), 1);
  EXPECT_EQ(runner.calls()[0].arguments, (QStringList{"/usr/bin/resolvectl", "flush-caches"}));
  EXPECT_EQ(result.value("code"), "dnsFlushed");
  EXPECT_EQ(result.value("message"), "DNS cache flushed");
}

TEST(PrivilegedRunner, OutcomesOfThePrompt) {
  struct Case {
    CommandOutput output;
    const char* code;
    const char* message;
  } cases[] = {
      {FakeCommandRunner::exited(126), "cancelledByUser", "Authentication cancelled by user"},
      {FakeCommandRunner::exited(127, {}, "Not authorized\n"), "failed", "Not authorized"},
      {FakeCommandRunner::exited(127, {},
                                 "Error getting authority: Error initializing authority: Could "
                                 "not connect: No such file or directory\n"),
       "noAdminPrompt", "No administrator prompt is available (no polkit agent)"},
      {FakeCommandRunner::exited(
           127, {}, "Error executing command as another user: No authentication agent found.\n"),
       "noAdminPrompt", "No administrator prompt is available (no polkit agent)"},
      {FakeCommandRunner::exited(127), "failed", "Not authorised"},
      {FakeCommandRunner::exited(0, "freed\n"), "done", "freed"},
      {FakeCommandRunner::exited(0), "done", "Action completed successfully"},
      {FakeCommandRunner::exited(1, {}, "bad\n"), "failed", "bad"},
  };
  const kit::ScopedRootState asUser(false);
  for (const Case& c : cases) {
    FakeCommandRunner runner;
    runner.answerAny(QStringLiteral("/usr/bin/pkexec"), c.output);
    PrivilegedRunner privileged(runner, QStringLiteral("/usr/bin/pkexec"));
    const QVariantMap result = privileged.run(QStringLiteral("/usr/sbin/sysctl"), {},
                                              deadline::kSysctl, QStringLiteral("done"));
    EXPECT_EQ(result.value("code").toString(), QString::fromLatin1(c.code));
    EXPECT_EQ(result.value("message").toString(), QString::fromLatin1(c.message));
  }
}

TEST(PrivilegedRunner, MissingPkexecIsCommandNotFound) {
  const kit::ScopedRootState asUser(false);
  FakeCommandRunner runner;
  PrivilegedRunner privileged(runner, QString());
  const QVariantMap result = privileged.run(QStringLiteral("/usr/sbin/sysctl"), {},
                                            deadline::kSysctl, QStringLiteral("done"));
  EXPECT_EQ(result.value("code"), "commandNotFound");
  EXPECT_EQ(result.value("arg"), "pkexec");
  EXPECT_TRUE(runner.calls().isEmpty());
}

TEST(PrivilegedRunner, AsRootRunsTheProgramItselfEvenWithoutPkexec) {
  const kit::ScopedRootState asRoot(true);
  FakeCommandRunner runner;
  runner.answerAny(QStringLiteral("/usr/sbin/sysctl"), FakeCommandRunner::exited(0, "done\n"));
  PrivilegedRunner privileged(runner, QString());
  const QVariantMap result =
      privileged.run(QStringLiteral("/usr/sbin/sysctl"),
                     {QStringLiteral("-w"), QStringLiteral("vm.drop_caches=3")}, deadline::kSysctl,
                     QStringLiteral("pageCacheDropped"));
  ASSERT_EQ(runner.calls().size(), 1);
  EXPECT_EQ(runner.calls()[0].program, QStringLiteral("/usr/sbin/sysctl"));
  EXPECT_EQ(runner.calls()[0].arguments, (QStringList{"-w", "vm.drop_caches=3"}));
  EXPECT_EQ(result.value("code"), "pageCacheDropped");
}

TEST(AppleScriptRunner, CancelCompileErrorAndSuccess) {
  FakeCommandRunner runner;
  runner.answer(QStringLiteral("/usr/bin/osascript"),
                {QStringLiteral("-e"), QStringLiteral("cancel")},
                FakeCommandRunner::exited(1, {}, "execution error: User canceled. (-128)\n"));
  runner.answer(QStringLiteral("/usr/bin/osascript"),
                {QStringLiteral("-e"), QStringLiteral("broken")},
                FakeCommandRunner::exited(1, {}, "syntax error: Expected end of line. (-2741)\n"));
  runner.answer(QStringLiteral("/usr/bin/osascript"), {QStringLiteral("-e"), QStringLiteral("ok")},
                FakeCommandRunner::exited(0, "out\n"));
  macos::AppleScriptRunner scripts(runner);
  EXPECT_EQ(scripts.run("cancel", "done", std::nullopt, "User cancelled").value("code"),
            "cancelledByUser");
  const QVariantMap broken = scripts.run("broken", "done", std::nullopt, "User cancelled");
  EXPECT_FALSE(broken.value("success").toBool()) << "a script that cannot be prepared is a failure";
  EXPECT_EQ(broken.value("code"), "failed");
  const QVariantMap ok = scripts.run("ok", "done", std::nullopt, "User cancelled");
  EXPECT_EQ(ok.value("message"), "out");
  EXPECT_EQ(ok.value("detail"), "out");
}

TEST(AppleScriptText, WipeCommandQuotingAndEscaping) {
  const QString command = QStringLiteral("/usr/sbin/diskutil secureErase freespace 2 ") +
                          macos::shellQuote(QStringLiteral("/Volumes/Old'Data"));
  EXPECT_EQ(command,
            QStringLiteral("/usr/sbin/diskutil secureErase freespace 2 '/Volumes/Old'\\''Data'"));
  EXPECT_EQ(macos::privilegedScript(command),
            QStringLiteral("do shell script \"/usr/sbin/diskutil secureErase freespace 2 "
                           "'/Volumes/Old'\\\\''Data'\" with administrator privileges"));
  EXPECT_EQ(macos::escapeForAppleScript(QStringLiteral("a\"b\\c")), QStringLiteral("a\\\"b\\\\c"));
}

TEST(AppleScriptText, MountPointsSurviveBothQuotingLayersUnchanged) {
  // The script host turns \\ into \ and \" into "; the shell then undoes the single quotes.
  const auto scriptHostUnescape = [](const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) ++i;
      out.append(text[i]);
    }
    return out;
  };
  for (const QString& mountPoint :
       {QStringLiteral("/Volumes/Old'Data"), QStringLiteral("/Volumes/a \"b\" c"),
        QStringLiteral("/Volumes/back\\slash"), QStringLiteral("/Volumes/$(id) `x`")}) {
    const QString shellCommand = scriptHostUnescape(
        macos::escapeForAppleScript(QStringLiteral("printf %s ") + macos::shellQuote(mountPoint)));
    const CommandOutput output = sh(shellCommand);
    EXPECT_EQ(QString::fromUtf8(output.standardOutput), mountPoint);
  }
}

TEST(ProcessCommandRunner, RunsFromAWorkerThreadWithoutAnEventLoop) {
  CommandOutput output;
  std::thread worker([&] { output = sh(QStringLiteral("echo from-worker")); });
  worker.join();
  EXPECT_EQ(output.standardOutput, "from-worker\n");
}

// Last in this file. What the host started is ended with it: the tools still running are killed
// with their children when the host goes. (Every later start in this executable is ended at once.)
TEST(HostClosing, RunningProgramsEndWithTheHost) {
  test::HungTool tool(QStringLiteral("hung-tool"));
  std::thread running([&tool] {
    ProcessCommandRunner runner;
    runner.run(tool.path(), {}, std::nullopt, std::chrono::minutes(5));
  });
  ASSERT_TRUE(test::waitUntil([&tool] { return tool.childPid() > 0; }));
  endRunningPrograms();
  running.join();
  EXPECT_TRUE(test::processEnds(tool.toolPid()));
  EXPECT_TRUE(test::processEnds(tool.childPid()));
}

}  // namespace
}  // namespace zt::host
